// The registry of wand-spawned objects, over a stand-in grab target that announces its destruction and
// removes itself: the count event through spawns, destructions, reported deaths and remove-all, the
// removal message, and objects that are gone before the registry hears of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/ContentDatabase.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/SystemLanguage.h"
#include "engine/log/LogCapture.h"
#include "game/core/events/EventManager.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/ui/TextPayload.h"
#include "game/modes/sandbox/WandMeRegistry.h"
#include "tests/support/ContentHelpers.h"

using namespace engine;

namespace {

// A grab target: raises RemoveEvent when destroyed; Remove takes it out at the end of the frame.
class TestWandMe : public Behaviour {
    ENGINE_CLASS(TestWandMe, Behaviour)
  public:
    Event<> RemoveEvent;
    // Counts calls of Remove, not destructions: an object ended through DestroyImmediate keeps 0
    // here.
    int removes = 0;
    virtual void Remove() {
        ++removes;
        Destroy(gameObject());
    }

  protected:
    void OnDestroy() override { RemoveEvent.Invoke(); }
};

// Holds the registry by value, so destroying this component's object ends the registry as well.
// countChanged has to stay declared above registry, because members are built in declaration order
// and the registry's initialiser uses the event.
class TestSpawnRegistryOwner : public Behaviour {
    ENGINE_CLASS(TestSpawnRegistryOwner, Behaviour)
  public:
    Event<int> countChanged;
    WandMeRegistry<TestWandMe> registry{this, countChanged};
};

}  // namespace

ENGINE_REGISTER(TestWandMe, "Test.WandMe") {}
ENGINE_REGISTER(TestSpawnRegistryOwner, "Test.SpawnRegistryOwner") {}

namespace {

// Records both outputs of the registry in order: counts_ takes every value of countChanged,
// messages_ every globally sent event. Tests compare the whole vectors, so an extra or missing
// notification fails them just as a wrong number does.
class WandMeRegistryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PreferenceStore::Get().Close();  // in memory
        // Selects the English column of the table below, which is why the expected messages read
        // "Removed".
        Application::SetSystemLanguageForTests(SystemLanguage::English);
        LocalizationData table;
        table.LocalizationItems.push_back(
            {"removed_prefix", "Removed", "Удалено", "", "", "", "", "", "", ""});
        table.LocalizationItems.push_back({"braces_prefix", "{0} gone {1}", "", "", "", "", "", "", "", ""});
        LocalizationManager::UpdateLocalizationData(table, false);
        testsupport::AddContent("data/Removed.asset.json",
                                R"({"type": "EventInfo", "_id": "wand_me_removed"})");
        std::string error;
        // The cast gives null both for a missing asset and for one of another type. The assertion
        // then ends SetUp before an owner exists, and TearDown still runs, with ownerRef_ empty.
        removedEvent_ =
            dynamic_cast<EventInfo*>(ContentDatabase::FindAsset("data/Removed.asset.json", error));
        ASSERT_TRUE(removedEvent_) << error;

        owner_ = GameObject::Create("SpawnMeManager")->AddComponent<TestSpawnRegistryOwner>();
        ownerRef_ = owner_;
        countsSub_ = owner_->countChanged.Subscribe([this](int count) { counts_.push_back(count); });
        // Flattens a message to "id|text", for example "wand_me_removed|Removed: 3", so one string
        // comparison covers both the event and its payload.
        messagesSub_ = EventManager::GlobalSendEvent.Subscribe([this](EventInfo* info, Object* payload) {
            auto* text = dynamic_cast<TextPayload*>(payload);
            messages_.push_back(info->Id() + "|" + (text ? text->text() : "no text"));
        });
    }
    // The objects outlive the test body until the engine reset; they must not report into a gone fixture.
    void TearDown() override {
        // Goes through the reference because a test may have destroyed the owner already, and
        // owner_ would then dangle.
        if (TestSpawnRegistryOwner* owner = ownerRef_.get()) owner->countChanged.Unsubscribe(countsSub_);
        EventManager::GlobalSendEvent.Unsubscribe(messagesSub_);
    }
    static TestWandMe* Make(const std::string& name) {
        return GameObject::Create(name)->AddComponent<TestWandMe>();
    }
    WandMeRegistry<TestWandMe>& Registry() { return owner_->registry; }

    EventInfo* removedEvent_ = nullptr;
    TestSpawnRegistryOwner* owner_ = nullptr;
    Ref<TestSpawnRegistryOwner> ownerRef_;
    SubscriptionId countsSub_;
    SubscriptionId messagesSub_;
    std::vector<int> counts_;
    std::vector<std::string> messages_;
};

}  // namespace

TEST_F(WandMeRegistryTest, SpawnsCountUpAndADestroyedObjectCountsDown) {
    TestWandMe* a = Make("A");
    TestWandMe* b = Make("B");
    TestWandMe* c = Make("C");
    for (TestWandMe* w : {a, b, c})
        Registry().Register(w);
    // Each registration reports the new count at once; no frame has run yet.
    EXPECT_EQ(counts_, (std::vector<int>{1, 2, 3}));
    b->Remove();  // the wand's remove tool
    // Remove only schedules the destruction. This step carries it out, RemoveEvent fires and the
    // count drops from 3 to 2.
    Engine::Step();
    EXPECT_EQ(counts_, (std::vector<int>{1, 2, 3, 2}));
    EXPECT_EQ(Registry().Count(), 2);
    EXPECT_FALSE(Registry().Contains(b));
}

TEST_F(WandMeRegistryTest, RepeatsAndObjectsAlreadyGoneAreIgnored) {
    TestWandMe* a = Make("A");
    TestWandMe* gone = Make("Gone");
    // Taken while the object still lives, so that the registry can later be handed a reference
    // whose target is gone.
    Ref<TestWandMe> goneRef(gone);
    DestroyImmediate(gone->gameObject());
    Registry().Register(a);
    Registry().Register(a);
    Registry().Register(goneRef.get());
    Registry().Register(nullptr);
    Registry().Unregister(Make("NeverRegistered"));
    Registry().Unregister(nullptr);
    // Six calls, one notification: only the first registration of a changes anything. The repeat,
    // the gone object, the null pointers and the object that was never registered raise no event,
    // not even one with an unchanged count.
    EXPECT_EQ(counts_, (std::vector<int>{1}));
    EXPECT_EQ(Registry().Count(), 1);
}

TEST_F(WandMeRegistryTest, AReportedDeathDropsOutWhileTheBodyStays) {
    TestWandMe* npc = Make("Npc");
    Registry().Register(npc);
    Registry().Unregister(npc);
    EXPECT_EQ(Registry().Count(), 0);
    EXPECT_TRUE(npc->gameObject()->activeSelf());
    // When the body is cleared later the registry no longer listens.
    DestroyImmediate(npc->gameObject());
    // A registry still listening to RemoveEvent would have added a third entry here.
    EXPECT_EQ(counts_, (std::vector<int>{1, 0}));
}

TEST_F(WandMeRegistryTest, ClearAllRemovesSpawnedAndSurvivingAuthorPlacedObjects) {
    // One scenario: how many objects of each kind exist, every count expected from the first
    // registration on, and the single message of the removal.
    struct Row {
        const char* name;
        int spawned;
        int authorPlacedAlive;
        int authorPlacedGone;
        std::vector<int> counts;
        const char* message;
    };
    // In the first row the registrations report 1 and 2, the two removals 1 and 0, and ClearAll
    // closes with another 0. The second row shows that closing 0 alone. The message adds spawned
    // and surviving placed objects, 2 + 1 = 3, and leaves out those already gone.
    const Row rows[] = {
        {"two spawned, one author-placed left", 2, 1, 1, {1, 2, 1, 0, 0}, "wand_me_removed|Removed: 3"},
        {"nothing at all", 0, 0, 2, {0}, "wand_me_removed|Removed: 0"},
        {"only author-placed", 0, 2, 0, {0}, "wand_me_removed|Removed: 2"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one registry, so only the records are emptied here; each row relies on
        // the one before it having ended at a count of 0.
        counts_.clear();
        messages_.clear();
        std::vector<TestWandMe*> all;
        for (int i = 0; i < row.spawned; ++i) {
            all.push_back(Make("Spawned"));
            Registry().Register(all.back());
        }
        // Author-placed objects are never registered. They reach ClearAll only through this list,
        // so they add to the message but not to the counts.
        std::vector<Ref<TestWandMe>> authorPlaced;
        for (int i = 0; i < row.authorPlacedAlive; ++i) {
            all.push_back(Make("Placed"));
            authorPlaced.emplace_back(all.back());
        }
        for (int i = 0; i < row.authorPlacedGone; ++i) {
            // Kept out of `all`, since the check of removes below would otherwise read a destroyed
            // object.
            TestWandMe* gone = Make("PlacedGone");
            authorPlaced.emplace_back(gone);
            DestroyImmediate(gone->gameObject());
        }

        Registry().ClearAll(authorPlaced, removedEvent_, "removed_prefix");

        EXPECT_EQ(counts_, row.counts);
        EXPECT_EQ(messages_, (std::vector<std::string>{row.message}));
        // These pointers are still valid because Remove leaves the destruction to the end of the
        // frame; the check must stay ahead of the step.
        for (TestWandMe* w : all)
            EXPECT_EQ(w->removes, 1);
        Engine::Step();  // the removed objects go; nothing more is counted
        EXPECT_EQ(counts_, row.counts);
        EXPECT_EQ(Registry().Count(), 0);
    }
}

TEST_F(WandMeRegistryTest, TheRemovalMessageKeepsBracesOfATranslationAsText) {
    Registry().ClearAll({}, removedEvent_, "braces_prefix");
    // The translated text goes into the message as it is, followed by the number. Used as a format
    // string, its {0} would have been replaced.
    EXPECT_EQ(messages_, (std::vector<std::string>{"wand_me_removed|{0} gone {1}: 0"}));
}

TEST_F(WandMeRegistryTest, ObjectsOutlivingTheRegistryAreSafeToDestroy) {
    TestWandMe* a = Make("A");
    Registry().Register(a);
    // The registry goes first, while a still lives and can still raise RemoveEvent. A subscription
    // left behind would call into a registry that no longer exists.
    DestroyImmediate(owner_->gameObject());
    // Starts after the owner is gone, so only what the destruction of a logs is judged.
    LogCapture logs;
    DestroyImmediate(a->gameObject());
    EXPECT_EQ(counts_, (std::vector<int>{1}));
    EXPECT_FALSE(logs.Has(LogLevel::Error, ""));
}
