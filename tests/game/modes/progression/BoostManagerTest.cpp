// Boosts: what applying each boost sends on the event bus (multipliers, values, unlocks once, weapon
// upgrades, the reset), and the offer drawn from the list (availability, sub-boosts, distinct picks,
// a list too short to fill it).
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/content/ContentDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/log/LogCapture.h"
#include "game/core/events/EventManager.h"
#include "game/modes/progression/BoostManager.h"
#include "game/modes/progression/BoostTargetPayload.h"
#include "game/modes/progression/BoostValuePayload.h"
#include "tests/support/ContentHelpers.h"

using namespace engine;

namespace {

using testsupport::AddContent;

// The fields are a piece of raw JSON placed after the type, so they need at least one entry and no
// braces around them.
void AddBoostAsset(const std::string& name, const std::string& fields) {
    AddContent("data/boosts/" + name + ".asset.json", R"({"type": "BoostSO", )" + fields + "}");
}

// Returns null for a missing asset or one of another type, after failing the test with the
// database's message. It uses EXPECT because the fatal ASSERT macros only work in functions
// returning void.
BoostSO* Boost(const std::string& name) {
    std::string error;
    auto* boost =
        dynamic_cast<BoostSO*>(ContentDatabase::FindAsset("data/boosts/" + name + ".asset.json", error));
    EXPECT_TRUE(boost) << error;
    return boost;
}

class Boosts : public ::testing::Test {
  protected:
    void SetUp() override {
        // The ids are short because they are what the recorded text shows for each event.
        for (const char* id : {"punch", "kick", "heal", "maxhp", "unlocked", "weapon", "reset"})
            AddContent(std::string("data/events/") + id + ".asset.json",
                       std::string(R"({"type": "EventInfo", "_id": ")") + id + "\"}");
        // Asset names double as boost names in the expected texts, so renaming one changes what
        // the tests compare.
        AddBoostAsset("Punch05", R"("_boostTarget": "Punch", "_boostValue": 0.5)");
        AddBoostAsset("Punch1", R"("_boostTarget": "Punch", "_boostValue": 1)");
        AddBoostAsset("Kick025", R"("_boostTarget": "Kick", "_boostValue": 0.25)");
        AddBoostAsset("Heal30", R"("_boostTarget": "Heal", "_boostValue": 30)");
        // A heal typed as an ability, to show that the type matters only for some targets.
        AddBoostAsset("HealAbility", R"("_boostTarget": "Heal", "_boostType": "Ability", "_boostValue": 10)");
        AddBoostAsset("MaxHp20", R"("_boostTarget": "MaxHP", "_boostValue": 20)");
        AddBoostAsset("BatPower", R"("_boostTarget": "Bat", "_boostType": "Power", "_boostValue": 2)");
        AddBoostAsset("BatRange", R"("_boostTarget": "Bat", "_boostType": "Range")");
        AddBoostAsset("BatNone", R"("_boostTarget": "Bat", "_boostType": "None")");
        AddBoostAsset("GunAbility", R"("_boostTarget": "Gun", "_boostType": "Ability")");
        AddBoostAsset("SplashCooldown", R"("_boostTarget": "Splash", "_boostType": "Cooldown")");
        // Two sub-boosts are upgrades of the same target, while the third is an ability for
        // another target and can be unlocked in its own right.
        AddBoostAsset("BatAbility", R"("_boostTarget": "Bat", "_boostType": "Ability", "_subBoosts": [
          {"asset": "data/boosts/BatPower.asset.json"}, {"asset": "data/boosts/BatRange.asset.json"},
          {"asset": "data/boosts/GunAbility.asset.json"}])");
        std::string events;
        // Each pair adds one field such as , "_punchBoostEvent": {"asset":
        // "data/events/punch.asset.json"}. The leading comma is right because the component's type
        // always comes before them, and doubled braces are how the format string writes a single
        // one.
        for (const auto& [field, id] :
             std::map<std::string, std::string>{{"_punchBoostEvent", "punch"},
                                                {"_kickBoostEvent", "kick"},
                                                {"_healBoostEvent", "heal"},
                                                {"_maxHpBoostEvent", "maxhp"},
                                                {"_abilityUnlockedEvent", "unlocked"},
                                                {"_weaponBoostEvent", "weapon"},
                                                {"_boostsResetEvent", "reset"}})
            events += fmt::format(R"(, "{}": {{"asset": "data/events/{}.asset.json"}})", field, id);
        AddContent("templates/Boosts.template.json",
                   R"({"name": "Boosts", "components": [{"type": "BoostManager")" + events + "}]}");

        // Turns every event into a word made of its id and, after a colon, the payload: a number,
        // the name of a target or the name of a boost. A whole sequence can then be compared as
        // one string, order included.
        EventManager::GlobalSendEvent.Subscribe([this](EventInfo* info, Object* payload) {
            std::string entry = info->Id();
            // The g format drops trailing zeros, so a multiplier of 2.0 is recorded as "punch:2".
            if (auto* value = dynamic_cast<BoostValuePayload*>(payload))
                entry += fmt::format(":{:g}", value->Value());
            if (auto* target = dynamic_cast<BoostTargetPayload*>(payload)) entry += ":" + target->name();
            if (auto* boost = dynamic_cast<BoostSO*>(payload)) entry += ":" + boost->name();
            sent_ += (sent_.empty() ? "" : " ") + entry;
        });
    }

    // A fresh manager offering from the named boosts.
    BoostManager* Manager(const std::vector<std::string>& list = {}) {
        // Made from the template, so the manager's event references are resolved as they would be
        // from content.
        GameObject* go = Instantiate(testsupport::Template("templates/Boosts.template.json"));
        auto* manager = go->GetComponent<BoostManager>();
        for (const std::string& name : list)
            manager->_boostsList.emplace_back(Boost(name));
        // Drops anything sent while the manager was being created, so a test sees only its own
        // calls.
        sent_.clear();
        return manager;
    }

    // A multiset ignores the random order of an offer but keeps duplicates. A null entry shows up
    // as the word "null" and fails the comparison instead of crashing.
    static std::multiset<std::string> Names(const std::vector<BoostSO*>& offer) {
        std::multiset<std::string> names;
        for (BoostSO* b : offer)
            names.insert(b ? b->name() : "null");
        return names;
    }

    // Everything sent since the last Manager call, separated by single spaces.
    std::string sent_;
};

}  // namespace

TEST_F(Boosts, AddBoostSendsEachTargetsEvent) {
    struct Row {
        const char* name;
        const char* boosts;  // asset names; CLEAR for ClearAll
        const char* sent;
    };
    // The multiplier is 1 plus the newest value times the number of boosts taken. Two of 0.5 give
    // 1 + 0.5 x 2 = 2, while 0.5 followed by 1 gives 1 + 1 x 2 = 3 and not the sum 2.5. Heal and
    // max health send the bare value each time, with no counting.
    const Row rows[] = {
        {"punch: 1 + value x count, back to the start after a clear", "Punch05 Punch05 CLEAR Punch05",
         "punch:1.5 punch:2 reset punch:1.5"},
        {"mixed punch values: the latest value times the count", "Punch05 Punch1", "punch:1.5 punch:3"},
        {"kick counts apart from punch", "Kick025 Punch05 Kick025", "kick:1.25 punch:1.5 kick:1.5"},
        {"heal and max health pass the value", "Heal30 MaxHp20", "heal:30 maxhp:20"},
        {"the type means nothing for heal", "HealAbility HealAbility", "heal:10 heal:10"},
        {"an ability unlocks once", "BatAbility BatAbility", "unlocked:Bat"},
        {"a cleared ability unlocks again", "BatAbility CLEAR BatAbility", "unlocked:Bat reset unlocked:Bat"},
        {"weapon upgrades carry the boost itself", "BatPower SplashCooldown BatRange",
         "weapon:BatPower weapon:SplashCooldown weapon:BatRange"},
        {"an ability target of type None does nothing", "BatNone", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BoostManager* manager = Manager();
        std::istringstream words(row.boosts);
        std::string word;
        // Reading by words makes the order of the calls the order in the row's text.
        while (words >> word)
            word == "CLEAR" ? manager->ClearAll() : manager->AddBoost(Boost(word));
        EXPECT_EQ(sent_, row.sent);
        // Removed at once so that the next row's manager starts alone, with no earlier one left to
        // claim the shared Instance.
        DestroyImmediate(manager->gameObject());
    }
}

TEST_F(Boosts, ClearAllForgetsLevelsMultipliersAndUnlocks) {
    BoostManager* manager = Manager();
    manager->AddBoost(Boost("Punch05"));
    manager->AddBoost(Boost("Kick025"));
    manager->AddBoost(Boost("BatAbility"));
    // Cleared only after one boost of each remembered kind was taken, so each check below would
    // fail if its part of the state survived.
    manager->ClearAll();
    EXPECT_EQ(manager->_punchLevel, 0);
    EXPECT_EQ(manager->_kickLevel, 0);
    // 1 is the neutral multiplier, the value before any boost.
    EXPECT_EQ(manager->PunchMultiplier(), 1);
    EXPECT_EQ(manager->KickMultiplier(), 1);
    EXPECT_TRUE(manager->_uniqueBoostObtained.empty());
    // Availability is asked as well as the set of unlocks, because it is what decides whether the
    // ability can be offered again.
    EXPECT_TRUE(manager->IsAvailable(*Boost("BatAbility")));
}

// With exactly as many candidates as places, the contents of the offer are fixed and only the
// order is left to chance.
TEST_F(Boosts, ExactlyThreeAvailableBoostsAreAllOfferedInEveryOrder) {
    BoostManager* manager = Manager({"Heal30", "Punch05", "BatAbility"});
    std::set<std::vector<std::string>> orders;
    // Three boosts have 3 x 2 x 1 = 6 orders. If they are equally likely, missing one in 200 draws
    // is so improbable that the test does not fail by luck.
    for (int i = 0; i < 200; ++i) {
        std::vector<BoostSO*> offer = manager->GetRandomBoostsAvailable();
        ASSERT_EQ(Names(offer), (std::multiset<std::string>{"BatAbility", "Heal30", "Punch05"}));
        // The three indices are valid because the assert above has already compared the complete
        // offer.
        orders.insert({offer[0]->name(), offer[1]->name(), offer[2]->name()});
    }
    EXPECT_EQ(orders.size(), 6u);
}

TEST_F(Boosts, AnUnlockedAbilityIsReplacedByItsSubBoosts) {
    BoostManager* manager = Manager({"BatAbility", "Heal30", "Punch05"});
    manager->AddBoost(Boost("BatAbility"));
    // Candidates now: BatPower, BatRange, GunAbility, Heal30, Punch05.
    std::map<std::string, int> seen;
    // Five candidates for three places, so one draw cannot show them all; the counts are gathered
    // over many draws.
    for (int i = 0; i < 200; ++i) {
        std::vector<BoostSO*> offer = manager->GetRandomBoostsAvailable();
        ASSERT_EQ(offer.size(), 3u);
        const auto names = Names(offer);
        // A set drops repeats, so a size of 3 means three different names.
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 3u) << "picks are distinct";
        for (const std::string& n : names)
            ++seen[n];
    }
    // Looked up with count, since the index operator would insert the missing name.
    EXPECT_EQ(seen.count("BatAbility"), 0u);
    for (const char* n : {"BatPower", "BatRange", "GunAbility", "Heal30", "Punch05"})
        EXPECT_GT(seen[n], 0) << n;
}

TEST_F(Boosts, CandidatesFollowTheListAsAuthored) {
    struct Row {
        const char* name;
        std::vector<std::string> list;
        std::vector<std::string> unlock;
        std::multiset<std::string> offer;
    };
    // The first row leaves four candidates for three places, the other two exactly three.
    // GunAbility, though unlocked, stays a candidate as a sub-boost of BatAbility, whereas in the
    // last row it is listed itself, has no sub-boosts and leaves nothing behind.
    const Row rows[] = {
        {"sub-boosts stand in even when they are unlocked abilities themselves",
         {"BatAbility", "Heal30"},
         {"BatAbility", "GunAbility"},
         {"BatPower", "BatRange", "GunAbility", "Heal30"}},
        {"an asset listed twice may be picked twice",
         {"Heal30", "Heal30", "Punch05"},
         {},
         {"Heal30", "Heal30", "Punch05"}},
        {"an unlocked ability without sub-boosts drops out",
         {"GunAbility", "Heal30", "Punch05", "Kick025"},
         {"GunAbility"},
         {"Heal30", "Punch05", "Kick025"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BoostManager* manager = Manager(row.list);
        // Unlocking goes through AddBoost, the same way as in play, and not by filling the
        // manager's set directly.
        for (const std::string& name : row.unlock)
            manager->AddBoost(Boost(name));
        const std::multiset<std::string> offer = Names(manager->GetRandomBoostsAvailable());
        // Three candidates must all be offered, so the comparison is exact. With four, one is left
        // out at random, so only the size and the membership of each pick can be checked.
        if (row.offer.size() == 3) {
            EXPECT_EQ(offer, row.offer);
        } else {
            EXPECT_EQ(offer.size(), 3u);
            for (const std::string& n : offer)
                EXPECT_EQ(row.offer.count(n), 1u) << n;
        }
        DestroyImmediate(manager->gameObject());
    }
}

TEST_F(Boosts, AListTooShortOffersWhatThereIsAndSaysSo) {
    struct Row {
        const char* name;
        std::vector<std::string> list;
        std::multiset<std::string> offer;
    };
    // Both offers are shorter than three: the missing places are neither padded with null nor
    // filled by repeating a boost.
    const Row rows[] = {
        {"two boosts", {"Heal30", "Punch05"}, {"Heal30", "Punch05"}},
        {"nothing", {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BoostManager* manager = Manager(row.list);
        manager->_boostsList.emplace_back();  // an empty entry is never offered
        // Started just before the draw, so the message has to come from the draw and not from
        // setting up the manager.
        LogCapture logs;
        EXPECT_EQ(Names(manager->GetRandomBoostsAvailable()), row.offer);
        EXPECT_TRUE(logs.Has(LogLevel::Error, "are needed"));
        DestroyImmediate(manager->gameObject());
    }
}

TEST_F(Boosts, AddBoostWithoutABoostIsReportedAndSendsNothing) {
    BoostManager* manager = Manager();
    LogCapture logs;
    // The missing boost must be turned away before its target is read, and must leave no event
    // behind.
    manager->AddBoost(nullptr);
    EXPECT_TRUE(logs.Has(LogLevel::Error, "AddBoost was given no boost"));
    EXPECT_EQ(sent_, "");
    // The rejected call leaves the manager in place as the shared instance.
    EXPECT_EQ(BoostManager::Instance.get(), manager);
}
