// Pickups: the generic pick-up steps, handlers that take only their own pickups, jetpack fuel, the
// advertised weapon pickup and its ad outcomes, and the weapon pick-up handler on the player.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/core/StaticReset.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/sdk/ads/ScriptedAdsMediation.h"
#include "game/player/weapons/BasicPickUpHandler.h"
#include "game/player/weapons/JetpackFuelPickable.h"
#include "game/player/weapons/PickableFor.h"
#include "game/player/weapons/WeaponPickUpHandler.h"
#include "game/player/weapons/WeaponPickable.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/ads/AdsMediationSdk.h"
#include "game/services/remote_config/RemoteConfigManager.h"
#include "tests/game/player/controllers/PlayerRig.h"
#include "tests/support/ContentHelpers.h"
#include "tests/support/TestLog.h"

using namespace engine;
using namespace playertest;
using testsupport::Log;

namespace pickupstest {

// Shares nothing with BasicPickUpHandler beyond Behaviour. No test puts one in a scene, so an
// OtherItem has no handler that may take it.
class OtherHandler : public Behaviour {
    ENGINE_CLASS(OtherHandler, Behaviour)
};
// Adds nothing to its base, so when a BasicItem refuses it, the only possible cause is that
// handler types are compared exactly and not by inheritance.
class DerivedHandler : public BasicPickUpHandler {
    ENGINE_CLASS(DerivedHandler, BasicPickUpHandler)
};

// Writes "give" when it gives what it holds.
class BasicItem : public PickableFor<BasicPickUpHandler> {
    ENGINE_CLASS(BasicItem, PickableFor<BasicPickUpHandler>)
  protected:
    void OnPickUp() override { Log().push_back("give"); }
};
// Logs a word of its own, so a wrong take shows up as "other" in the joined log instead of passing
// unnoticed.
class OtherItem : public PickableFor<OtherHandler> {
    ENGINE_CLASS(OtherItem, PickableFor<OtherHandler>)
  protected:
    void OnPickUp() override { Log().push_back("other"); }
};

}  // namespace pickupstest

ENGINE_REGISTER(pickupstest::OtherHandler, "PickupsTest.OtherHandler") {}
ENGINE_REGISTER(pickupstest::DerivedHandler, "PickupsTest.DerivedHandler") {}
ENGINE_REGISTER(pickupstest::BasicItem, "PickupsTest.BasicItem") {}
ENGINE_REGISTER(pickupstest::OtherItem, "PickupsTest.OtherItem") {}
// Tests compare the whole joined log, so an entry left over from an earlier test would break the
// next comparison.
ENGINE_ON_TEST_RESET() {
    Log().clear();
}

namespace {

using namespace pickupstest;

// A kinematic box, so that overlaps with triggers are reported.
template <class T>
T* Body(const std::string& name, Vector3 position, bool trigger = false) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    // Kinematic bodies are not moved by gravity or contacts, so each box stays exactly where the
    // test puts it.
    go->AddComponent<Rigidbody>()->SetIsKinematic(true);
    go->AddComponent<BoxCollider>()->SetIsTrigger(trigger);
    // T goes on last, when the position, the body and the trigger flag are already in place.
    return go->AddComponent<T>();
}

// Adds the Sparkle template that serves as the effect of each pickup. Copies are found in the
// scene as "Sparkle(Clone)". The `ads` pointer stays null until a test calls StartAds.
class PickupsTest : public PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        testsupport::AddContent("templates/Sparkle.template.json", R"({"name": "Sparkle"})");
        sparkle = testsupport::Template("templates/Sparkle.template.json");
    }
    // Builds the pickup on an inactive object and activates it last. The roll that decides whether
    // it is advertised happens at start and reads _adChance, so the fields have to be filled in
    // before that. `slot` picks the weapon from the rig, which tests later compare with Equipped.
    WeaponPickable* MakeWeaponPickup(const std::string& name, Vector3 position, int slot, float adChance) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        go->transform()->SetPosition(position);
        // The indicator is created active, so a test that finds it off knows that the pickup
        // switched it off.
        GameObject* indicator = GameObject::Create("Ad");
        indicator->transform()->SetParent(go->transform(), false);
        GameObject* glow = GameObject::Create("Glow");
        glow->transform()->SetParent(go->transform(), false);
        glow->AddComponent<ParticleSystem>();
        auto* pickup = go->AddComponent<WeaponPickable>();
        pickup->_info = Weapon(slot);
        pickup->_adChance = adChance;
        pickup->_adIndicator = indicator;
        pickup->_collectFX = sparkle;
        // From here on the pickup may start, and the caller's next Step lets it make its roll.
        go->SetActive(true);
        return pickup;
    }
    // A started ads manager over a scripted SDK with a rewarded ad ready.
    void StartAds() {
        // The fixture keeps its own share of the scripted SDK, because tests answer the ad through
        // this pointer with EmitRewardedCompleted or EmitRewardedFailedToShow.
        ads = std::make_shared<sdk::ScriptedAdsMediation>();
        // The SDK is set before the manager exists, so the manager finds the scripted one when it
        // starts.
        AdsMediationSdk::Set(ads);
        ads->SetRewardedReady(true);
        GameObject::Create("Ads")->AddComponent<AdsManager>();
        // Gives the manager a frame to start before a pickup asks it for an ad.
        Step();
    }
    // A pickup is advertised only when remote configuration is present: in the
    // NoRemoteConfiguration case even a chance of 1 gives no ad.
    static void AddRemoteConfig() { GameObject::Create("Config")->AddComponent<RemoteConfigManager>(); }

    GameObject* sparkle = nullptr;
    std::shared_ptr<sdk::ScriptedAdsMediation> ads;
};

// `destroy` and `vfx` are the switches put on the item, `destroyed` and `sparkles` the expected
// result. `sparkles` is compared with 1 only, so the test checks whether an effect exists and does
// not count copies.
struct PickUpCase {
    const char* name;
    bool destroy;
    bool vfx;
    bool destroyed;
    int sparkles;
};

class PickUpStepsTest : public PickupsTest, public ::testing::WithParamInterface<PickUpCase> {};

TEST_P(PickUpStepsTest, EffectRemovalCallbackThenTheGift) {
    const PickUpCase& c = GetParam();
    GameObject* go = GameObject::Create("Item");
    go->transform()->SetPosition({2, 0, 3});
    // The item is turned so that the identity rotation expected of the effect below means
    // something: the effect takes the item's position but not its rotation.
    go->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    auto* item = go->AddComponent<BasicItem>();
    item->destroyOnPickUp = c.destroy;
    item->spawnPickUpVfx = c.vfx;
    item->pickUpVfx = sparkle;
    // The callback and OnPickUp write to the same log, so the joined text "spawner give" fixes
    // their order as well as their number.
    item->SetOnPickUp([] { Log().push_back("spawner"); });
    // A Ref turns false once its object is destroyed, which makes it possible to ask about the
    // item after the step. The raw pointer could not be used for that.
    Ref<GameObject> itemRef = go;

    item->PickUp();
    EXPECT_EQ(testsupport::Joined(), "spawner give");
    EXPECT_TRUE(itemRef) << "removal waits for the end of the frame";
    // Ends the frame, which is when the deferred removal takes place.
    Step();
    EXPECT_EQ(!itemRef, c.destroyed);
    GameObject* effect = GameObject::Find("Sparkle(Clone)");
    EXPECT_EQ(effect != nullptr, c.sparkles == 1);
    if (effect) {
        EXPECT_EQ(effect->transform()->position(), Vector3(2, 0, 3));
        EXPECT_EQ(effect->transform()->rotation(), Quaternion::identity());
    }
}

// Removal and effect are separate switches, and the second case shows an item that goes away
// without leaving an effect.
INSTANTIATE_TEST_SUITE_P(Cases, PickUpStepsTest,
                         ::testing::Values(PickUpCase{"Kept", false, false, false, 0},
                                           PickUpCase{"Removed", true, false, true, 0},
                                           PickUpCase{"RemovedWithEffect", true, true, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// First asks the static type check, then repeats the question in a scene where both items touch
// the same handler.
TEST_F(PickupsTest, AHandlerTakesOnlyThePickupsDeclaredForItsExactType) {
    EXPECT_TRUE(BasicItem::CanBePickedUpBy(BasicPickUpHandler::StaticClass()));
    EXPECT_FALSE(BasicItem::CanBePickedUpBy(DerivedHandler::StaticClass()));
    EXPECT_FALSE(BasicItem::CanBePickedUpBy(OtherHandler::StaticClass()));

    // The handler's box is the trigger and the items are solid. At 0.2 to either side of the
    // centre both overlap it, so position cannot explain why only one is taken.
    Body<BasicPickUpHandler>("Handler", {0, 0, 0}, true);
    Body<BasicItem>("Mine", {0.2f, 0, 0});
    Body<OtherItem>("Theirs", {-0.2f, 0, 0});
    // Several steps leave time for both overlaps to be reported. A single "give" means the foreign
    // item was refused and the matching one gave once.
    Step(5);
    EXPECT_EQ(testsupport::Joined(), "give");
}

TEST_F(PickupsTest, JetpackFuelGoesIntoThePlayersJetpack) {
    auto* fuel = GameObject::Create("Fuel")->AddComponent<JetpackFuelPickable>();
    fuel->fuelOnPickUp = 30;
    fuel->PickUp();  // no player yet: nothing to fill, nothing breaks

    // The start fuel and the pickup add up to 20 + 30 = 50. Had the earlier PickUp without a
    // player been saved up, the jetpack would read 80.
    Rig rig = Build([](Rig& r) { r.movement->jetpackFuelOnStart = 20; });
    Step();
    fuel->PickUp();
    EXPECT_FLOAT_EQ(rig.movement->GetJetpackFuelLeft(), 50);
}

// Chances of 0 and 1 leave nothing to luck, so these cases need no random seed.
struct AdRollCase {
    const char* name;
    bool remoteConfig;
    float chance;
    bool isAd;
};

class AdRollTest : public PickupsTest, public ::testing::WithParamInterface<AdRollCase> {};

TEST_P(AdRollTest, AdvertisedPickupsShowTheirIndicatorAndGlowRed) {
    const AdRollCase& c = GetParam();
    if (c.remoteConfig) AddRemoteConfig();
    WeaponPickable* pickup = MakeWeaponPickup("Rifle", {}, 1, c.chance);
    Step();
    EXPECT_EQ(pickup->IsAd(), c.isAd);
    EXPECT_EQ(pickup->_adIndicator->activeSelf(), c.isAd);
    auto* glow = pickup->GetComponentInChildren<ParticleSystem>(true);
    // Compared in both directions: an advertised pickup must glow red, and any other must not.
    EXPECT_EQ(glow->startColor == Color::red(), c.isAd);
}

INSTANTIATE_TEST_SUITE_P(Cases, AdRollTest,
                         ::testing::Values(AdRollCase{"NoRemoteConfiguration", false, 1, false},
                                           AdRollCase{"AlwaysAdvertised", true, 1, true},
                                           AdRollCase{"NeverAdvertised", true, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The chance is already 1 when the object starts, so IsAd being false after the step can only mean
// that the roll was skipped. SetAdChance then rolls within the call, with no step in between.
TEST_F(PickupsTest, TheStartRollCanBeSkippedAndANewChanceRollsAtOnce) {
    AddRemoteConfig();
    GameObject* go = GameObject::Create("Rifle");
    go->SetActive(false);
    auto* pickup = go->AddComponent<WeaponPickable>();
    pickup->_adChance = 1;
    pickup->SetRandomAdAtStartActive(false);
    go->SetActive(true);
    Step();
    EXPECT_FALSE(pickup->IsAd());
    pickup->SetAdChance(1);
    EXPECT_TRUE(pickup->IsAd());
}

// `adChance` decides whether the pickup is advertised and `adOutcome` how the ad ends. `granted`
// is the expected result, covering both notifications and the effect.
struct CollectCase {
    const char* name;
    float adChance;
    int adOutcome;  // 0: no ads manager, 1: ad watched, 2: ad failed
    bool granted;
};

class CollectTest : public PickupsTest, public ::testing::WithParamInterface<CollectCase> {};

TEST_P(CollectTest, GrantsOrRemovesThePickupByItsAd) {
    const CollectCase& c = GetParam();
    AddRemoteConfig();
    // The manager has to be running before OnPickedUp asks for an ad.
    if (c.adOutcome != 0) StartAds();
    WeaponPickable* pickup = MakeWeaponPickup("Rifle", {4, 0, 0}, 1, c.adChance);
    Step();
    Ref<WeaponPickable> ref = pickup;
    // The Init callback and the event are separate ways to hear of a grant. The expected "callback
    // event" also fixes that the callback runs first.
    pickup->Init([] { Log().push_back("callback"); });
    pickup->OnPickedUpEvent.Subscribe([] { Log().push_back("event"); });

    pickup->OnPickedUp();
    // The NotAdvertised case comes through here too: its grant needed no ad, and the completion
    // that follows must not cause a second one.
    if (c.adOutcome == 1) ads->EmitRewardedCompleted();
    if (c.adOutcome == 2) ads->EmitRewardedFailedToShow("no fill");
    Step(3);
    EXPECT_FALSE(ref) << "the pickup is gone either way";
    EXPECT_EQ(testsupport::Joined(), c.granted ? "callback event" : "");
    GameObject* effect = GameObject::Find("Sparkle(Clone)");
    ASSERT_EQ(effect != nullptr, c.granted);
    if (effect) {
        // The effect appears one unit above the pickup: (4, 0, 0) gives (4, 1, 0).
        EXPECT_EQ(effect->transform()->position(), Vector3(4, 1, 0));
    }
}

// With a chance of 1 and no ads manager the pickup is advertised but no ad can be watched, so it
// is removed without a grant, just as after a failed ad.
INSTANTIATE_TEST_SUITE_P(Cases, CollectTest,
                         ::testing::Values(CollectCase{"NotAdvertised", 0, 1, true},
                                           CollectCase{"AdWatched", 1, 1, true},
                                           CollectCase{"AdFailed", 1, 2, false},
                                           CollectCase{"NoAdsManager", 1, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PickupsTest, AnAdAnsweredAfterThePickupIsGoneDoesNothing) {
    AddRemoteConfig();
    StartAds();
    WeaponPickable* pickup = MakeWeaponPickup("Rifle", {}, 1, 1);
    Step();
    pickup->OnPickedUpEvent.Subscribe([] { Log().push_back("event"); });
    pickup->OnPickedUp();
    // Destroys the pickup at once, while its ad is still open, so the completion below has no
    // pickup left to grant. `pickup` must not be used after this line.
    DestroyImmediate(pickup->gameObject());
    ads->EmitRewardedCompleted();
    Step(3);
    EXPECT_EQ(testsupport::Joined(), "");
}

// Adds the "Pickup" tag that the weapon handler looks for. Tests create a pickup out of reach and
// then bring it in with Touch, so the moment of contact is under their control.
class HandlerTest : public PickupsTest {
  protected:
    void SetUp() override {
        PickupsTest::SetUp();
        // The tag is defined before TouchingPickup assigns it.
        Tags::Define("Pickup");
    }
    // A weapon pickup with a kinematic box, overlapping the player's handler volume at the origin.
    WeaponPickable* TouchingPickup(const std::string& name, int slot, float adChance, bool tagged = true) {
        // Starts five units up, clear of the handler at the origin. The overlap begins only when
        // Touch moves the pickup down.
        WeaponPickable* pickup = MakeWeaponPickup(name, {0, 5, 0}, slot, adChance);
        pickup->gameObject()->AddComponent<Rigidbody>()->SetIsKinematic(true);
        pickup->gameObject()->AddComponent<BoxCollider>();
        if (tagged) pickup->gameObject()->SetTag("Pickup");
        return pickup;
    }
    static void Touch(WeaponPickable* pickup) {
        pickup->transform()->SetPosition({0, 0, 0});
        // Leaves a few frames for the overlap to be reported and for the handler to act on it.
        Step(3);
    }
};

TEST_F(HandlerTest, AGrantedPickupEquipsAndShowsItsWeapon) {
    Rig rig = Build();
    FinishEquip(rig);
    // Puts the player in the wand state, which the grant has to undo: the last checks expect no
    // wand and a weapon that is not holstered.
    rig.controller->ShowWand();
    auto* handler = Body<WeaponPickUpHandler>("Handler", {0, 0, 0}, true);

    WeaponPickable* untagged = TouchingPickup("Untagged", 0, 0, false);
    Touch(untagged);
    EXPECT_EQ(handler->HandledPickable(), nullptr) << "only tagged pickups are taken";

    // With a chance of 0 there is no ad to wait for, so touching it is enough for the grant.
    Touch(TouchingPickup("Rifle", 2, 0));
    FinishEquip(rig);
    EXPECT_EQ(Equipped(rig), 2);
    EXPECT_FALSE(rig.controller->IsWand());
    EXPECT_FALSE(rig.kit->IsHolstered());
}

TEST_F(HandlerTest, APickupWaitingForItsAdBlocksOthersUntilItIsGone) {
    AddRemoteConfig();
    StartAds();
    Rig rig = Build();
    FinishEquip(rig);
    auto* handler = Body<WeaponPickUpHandler>("Handler", {0, 0, 0}, true);

    WeaponPickable* advertised = TouchingPickup("Advertised", 2, 1);
    Touch(advertised);
    ASSERT_EQ(handler->HandledPickable(), advertised);
    // This one has no ad and would be granted on contact if the handler were free, which makes it
    // a clear sign of whether the handler is blocked.
    WeaponPickable* second = TouchingPickup("Second", 0, 0);
    Ref<WeaponPickable> secondRef = second;
    Touch(second);
    EXPECT_EQ(handler->HandledPickable(), advertised) << "the second touch is ignored";
    ASSERT_TRUE(secondRef);

    ads->EmitRewardedFailedToShow("no fill");
    Step(3);
    EXPECT_EQ(handler->HandledPickable(), nullptr);
    FinishEquip(rig);
    // Weapon 1 is what the player held from the start. It also shows that the second pickup, still
    // lying in the handler's volume, is not taken merely because the handler became free.
    EXPECT_EQ(Equipped(rig), 1) << "a failed ad grants nothing";

    // Moves the second pickup out and lets the overlap end, so that the next Touch counts as a new
    // contact.
    second->transform()->SetPosition({0, 5, 0});
    Step(2);
    Touch(second);
    FinishEquip(rig);
    EXPECT_EQ(Equipped(rig), 0);
}

}  // namespace
