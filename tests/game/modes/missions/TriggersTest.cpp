// Triggers: the one-shot and repeatable activation rule, the one-time initialisation, and what each kind
// of trigger watches (deaths, interactions, clicks, a delay, the player's input, contacts and volumes).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "game/core/combat/HealthController.h"
#include "game/modes/missions/ButtonPressTrigger.h"
#include "game/modes/missions/CombatBehaviourDeathTrigger.h"
#include "game/modes/missions/DelayedTrigger.h"
#include "game/modes/missions/HealthControllerDeathTrigger.h"
#include "game/modes/missions/InteractableActivationTrigger.h"
#include "game/modes/missions/LookTrigger.h"
#include "game/modes/missions/MovementTrigger.h"
#include "game/modes/missions/PhysicsCollisionTrigger.h"
#include "game/modes/missions/PhysicsTriggerTrigger.h"
#include "game/modes/missions/SandboxSpawnMenuButtonPressTrigger.h"
#include "game/modes/missions/SelectSpawnMeTrigger.h"
#include "game/modes/missions/SpawnTrigger.h"
#include "game/modes/missions/Tutorial4_AgentButtonPressTrigger.h"
#include "game/modes/missions/Tutorial4_CloseSpawnMenuButtonPressTrigger.h"
#include "game/modes/missions/Tutorial4_SpawnMenuAlliesTabButtonPressTrigger.h"
#include "game/modes/missions/WeaponPickUpTrigger.h"
#include "game/modes/story/InteractableObject.h"
#include "game/modes/tutorial/SandboxGamePanelParts.h"
#include "game/npc/attack/CombatBehaviour.h"
#include "game/player/kit/CharacterBehaviour.h"
#include "game/player/kit/GameModeService.h"
#include "game/player/kit/ServiceLocator.h"
#include "game/player/wand/MagicWand.h"
#include "game/player/wand/MagicWandController.h"
#include "game/player/weapons/WeaponPickable.h"
#include "tests/game/modes/missions/MissionsTestSupport.h"
#include "tests/game/player/support/KitStandIns.h"
#include "tests/support/ContentHelpers.h"

using namespace engine;
using namespace MyMissions;
using namespace missionstest;

namespace missionstest {

// A button trigger watching a button of its own.
class OwnButtonPressTrigger : public ButtonPressTrigger {
    // The class adds only the choice of button; subscribing, counting and unsubscribing are left
    // to the base class under test.
    ENGINE_CLASS(OwnButtonPressTrigger, ButtonPressTrigger)
  public:
    // Has to be assigned before the trigger is first enabled, since that is when the tests expect
    // it to start listening.
    Ref<Button> button;

  protected:
    Button* GetButton() override { return button.get(); }
};
ENGINE_REGISTER(OwnButtonPressTrigger, "MissionsTest.OwnButtonPressTrigger") {}

// Contact triggers with their physics callbacks reachable, to hand them exact contacts.
class OpenCollisionTrigger : public PhysicsCollisionTrigger {
    // The using declaration makes the inherited callback public without overriding it, so a test
    // calls the very code that the physics would call.
    ENGINE_CLASS(OpenCollisionTrigger, PhysicsCollisionTrigger)
  public:
    using PhysicsCollisionTrigger::OnCollisionEnter;
};
ENGINE_REGISTER(OpenCollisionTrigger, "MissionsTest.OpenCollisionTrigger") {}

class OpenVolumeTrigger : public PhysicsTriggerTrigger {
    // As above, access is widened and behaviour left alone.
    ENGINE_CLASS(OpenVolumeTrigger, PhysicsTriggerTrigger)
  public:
    using PhysicsTriggerTrigger::OnTriggerEnter;
};
ENGINE_REGISTER(OpenVolumeTrigger, "MissionsTest.OpenVolumeTrigger") {}

}  // namespace missionstest

namespace {

// A trigger on an inactive object, counting its activations.
template <class T>
T* Inactive(const std::string& name, int* fired) {
    // The object is created inactive so that a test can set the trigger's fields before anything
    // initialises it.
    auto* trigger = MakeObject(name, false)->AddComponent<T>();
    // The counter is captured by pointer, so it has to outlive the trigger or at least its last
    // activation.
    trigger->ActivationEvent.Subscribe([fired] { ++*fired; });
    return trigger;
}

// One watched kind: builds the trigger watching a fresh object and returns the occurrence to repeat.
struct Watch {
    // Also becomes the test's name with spaces turned into underscores, so it must be unique and
    // hold only letters, digits and spaces.
    const char* name;
    // Hands the trigger out through the first argument and adds to the counter in the second. The
    // returned function may be called repeatedly, and each call must be one complete occurrence.
    std::function<std::function<void()>(MyTrigger*&, int*)> make;
};

// The heads-up buttons that button triggers watch.
using HudButtonField = Ref<Button> SandboxGamePanelParts::*;
// A button missing from this list would be left unset on the parts and never pressed as a wrong
// one. With four entries, each heads-up case has three others.
const HudButtonField kHudButtons[] = {
    &SandboxGamePanelParts::spawnMenuButton, &SandboxGamePanelParts::tutorial4SpawnAgentButton,
    &SandboxGamePanelParts::spawnMenuCloseButton, &SandboxGamePanelParts::spawnMenuAlliesButton};

// A trigger of one heads-up button: the HUD's parts carry every button, and clicks on the others come
// first, so a trigger listening to the wrong button fires too often.
template <class T>
std::function<std::function<void()>(MyTrigger*&, int*)> HudButton(HudButtonField watched) {
    return [watched](MyTrigger*& out, int* fired) -> std::function<void()> {
        auto* parts = MakeObject("Hud")->AddComponent<SandboxGamePanelParts>();
        std::vector<Button*> others;
        // Each field gets a button on an object of its own; comparing the member pointers sorts
        // out the watched one.
        for (HudButtonField field : kHudButtons) {
            parts->*field = MakeObject("Button")->AddComponent<Button>();
            if (field != watched) others.push_back((parts->*field).get());
        }
        // The trigger is handed no button and no parts: it has to find the heads-up display by
        // itself, so the parts are complete before it exists.
        out = Inactive<T>("Trigger", fired);
        // The buttons are captured as plain pointers, good until the engine is reset at the end of
        // the pass.
        return [button = (parts->*watched).get(), others] {
            for (Button* other : others)
                other->Press();
            button->Press();
        };
    };
}

const Watch kWatches[] = {
    {"health controller death",
     [](MyTrigger*& out, int* fired) -> std::function<void()> {
         auto* health = MakeObject("Victim")->AddComponent<HealthController>();
         health->Init(5);
         auto* t = Inactive<HealthControllerDeathTrigger>("Trigger", fired);
         t->_healthController = health;
         out = t;
         // The occurrence runs several times on one victim, so each one resets the health first
         // and the kill is a new death every time.
         return [health] {
             health->Reset();
             health->Kill();
         };
     }},
    {"kit NPC death",
     [](MyTrigger*& out, int* fired) -> std::function<void()> {
         GameObject* npc = MakeObject("Npc", false);
         auto* combat = npc->AddComponent<MyNpc::CombatBehaviour>();
         auto* t = Inactive<CombatBehaviourDeathTrigger>("Trigger", fired);
         t->_combatBehaviour = combat;
         out = t;
         // The event is raised by hand on an inactive NPC, so the case covers the subscription
         // alone and not the way an NPC comes to die.
         return [combat] { combat->DeathEvent.Invoke(); };
     }},
    {"interaction",
     [](MyTrigger*& out, int* fired) -> std::function<void()> {
         auto* door = MakeObject("Door")->AddComponent<InteractableObject>();
         auto* t = Inactive<InteractableActivationTrigger>("Trigger", fired);
         t->_interactableObject = door;
         out = t;
         return [door] { door->Interact(); };
     }},
    {"button click",
     [](MyTrigger*& out, int* fired) -> std::function<void()> {
         auto* button = MakeObject("Button")->AddComponent<Button>();
         auto* t = Inactive<OwnButtonPressTrigger>("Trigger", fired);
         t->button = button;
         out = t;
         return [button] { button->Press(); };
     }},
    {"weapon pickup",
     [](MyTrigger*& out, int* fired) -> std::function<void()> {
         auto* pickup = MakeObject("Pickup")->AddComponent<WeaponPickable>();
         auto* t = Inactive<WeaponPickUpTrigger>("Trigger", fired);
         t->weaponPickable = pickup;
         out = t;
         // Raised directly as well, which spares the case a player and a weapon to pick up.
         return [pickup] { pickup->OnPickedUpEvent.Invoke(); };
     }},
    {"wand spawn",
     [](MyTrigger*& out, int* fired) -> std::function<void()> {
         auto* wand = MakeObject("Wand")->AddComponent<MagicWand>();
         auto* t = Inactive<SpawnTrigger>("Trigger", fired);
         t->wand = wand;
         out = t;
         // The event carries a null object here, so the trigger must count the spawn without
         // looking at what was spawned.
         return [wand] { wand->SpawnMeSpawnedEvent.Invoke(nullptr); };
     }},
    {"wand selection",
     [](MyTrigger*& out, int* fired) -> std::function<void()> {
         auto* bot = AddAsset<SpawnMeInfo>("data/Bot.asset.json", R"({"type": "SpawnMeInfo", "_id": "bot"})");
         auto* controller = MakeObject("WandController")->AddComponent<MagicWandController>();
         auto* t = Inactive<SelectSpawnMeTrigger>("Trigger", fired);
         t->requiredSpawnMe = bot;
         out = t;
         // The same bot is selected each time, so a repeatable trigger has to count a repeated
         // selection as well as a changed one. The controller is not given to the trigger, which
         // has to find it.
         return [controller, bot] { controller->SetSpawnMe(bot); };
     }},
    {"spawn menu button",
     HudButton<SandboxSpawnMenuButtonPressTrigger>(&SandboxGamePanelParts::spawnMenuButton)},
    {"tutorial agent button",
     HudButton<Tutorial4_AgentButtonPressTrigger>(&SandboxGamePanelParts::tutorial4SpawnAgentButton)},
    {"spawn menu close button",
     HudButton<Tutorial4_CloseSpawnMenuButtonPressTrigger>(&SandboxGamePanelParts::spawnMenuCloseButton)},
    {"spawn menu allies tab", HudButton<Tutorial4_SpawnMenuAlliesTabButtonPressTrigger>(
                                  &SandboxGamePanelParts::spawnMenuAlliesButton)},
};

class TriggerRules : public ::testing::TestWithParam<Watch> {};

// The running count after each stage is 0, 1, 2, 2 for a disposable trigger and 0, 2, 3, 4 for a
// repeatable one: before enabling, after two occurrences, after a reset and one more, and after
// one more while disabled.
TEST_P(TriggerRules, DisposableFiresOnceUntilResetRepeatableOnEveryOccurrence) {
    for (bool disposable : {true, false}) {
        SCOPED_TRACE(disposable ? "disposable" : "repeatable");
        int fired = 0;
        MyTrigger* trigger = nullptr;
        // Built anew in each pass, so the repeatable pass does not inherit a used trigger or old
        // subscriptions from the disposable one.
        const std::function<void()> occur = GetParam().make(trigger, &fired);
        trigger->IsDisposable = disposable;
        occur();
        EXPECT_EQ(fired, 0) << "not initialised yet: nothing watched";
        // Enabled twice on purpose: if each call subscribed again, the repeatable trigger would
        // stand at 4 instead of 2 after the two occurrences.
        trigger->Enable(true);
        trigger->Enable(true);
        EXPECT_TRUE(trigger->gameObject()->activeSelf());
        occur();
        occur();
        EXPECT_EQ(fired, disposable ? 1 : 2) << "one subscription, however often enabled";
        EXPECT_TRUE(trigger->IsUsed);
        // Resetting alone must make a used disposable trigger ready again; Enable is not called a
        // second time for it.
        trigger->Reset();
        occur();
        EXPECT_EQ(fired, disposable ? 2 : 3);
        trigger->Enable(false);
        EXPECT_FALSE(trigger->gameObject()->activeSelf());
        // The disposable trigger stays at 2 because the occurrence after its reset has used it up
        // again, not because it was disabled.
        occur();
        EXPECT_EQ(fired, disposable ? 2 : 4) << "subscriptions still fire while the object is inactive";
        // Done while the counter is still in scope, since subscriptions hold its address. It also
        // clears the objects of this pass, such as a heads-up display that the next trigger could
        // otherwise find.
        ResetEngineForTests();
    }
}

// GoogleTest allows only letters, digits and underscores in these names, so "kit NPC death"
// becomes "kit_NPC_death".
INSTANTIATE_TEST_SUITE_P(Kinds, TriggerRules, ::testing::ValuesIn(kWatches), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (c == ' ') c = '_';
    return name;
});

TEST(TriggerInit, RunsOnceOnTheFirstFrameOrOnTheFirstEnablingWhenAskedToWait) {
    for (bool waitForEnable : {false, true}) {
        SCOPED_TRACE(waitForEnable ? "disableInitOnStart" : "on start");
        JournalTrigger* trigger = MakeTrigger("t");
        trigger->disableInitOnStart = waitForEnable;
        // Activated directly and not through Enable, because Enable itself may initialise and
        // would hide whether the first frame did.
        trigger->gameObject()->SetActive(true);
        Engine::Steps(2);
        EXPECT_EQ(trigger->inits, waitForEnable ? 0 : 1);
        // Switching on, off and on again covers both variants: the waiting one must initialise at
        // the first call only, and the one that initialised on start must not do so again.
        trigger->Enable(true);
        trigger->Enable(false);
        trigger->Enable(true);
        Engine::Step();
        EXPECT_EQ(trigger->inits, 1);
        ResetEngineForTests();
    }
}

TEST(TriggerKinds, DelayCountsFromInitialisationAndDiesWithItsObject) {
    int fired = 0;
    auto* trigger = Inactive<DelayedTrigger>("Delay", &fired);
    trigger->delay = 1;
    // SetActive leaves the initialisation to the first frame, which fixes the moment the delay is
    // measured from.
    trigger->gameObject()->SetActive(true);
    Engine::Step();  // initialised here
    const double start = Time::time();
    // Waiting by the game clock and not by a number of steps keeps the checks tied to the delay
    // itself.
    while (Time::time() - start < 0.5)
        Engine::Step();
    // Enabled halfway as a trap: a countdown restarted here would end at 1.5 s and the check at
    // 1.05 s would still find 0.
    trigger->Enable(true);
    // The checks at 0.95 s and 1.05 s bracket the 1 s delay with a few frames to spare on either
    // side.
    while (Time::time() - start < 0.95)
        Engine::Step();
    EXPECT_EQ(fired, 0);
    while (Time::time() - start < 1.05)
        Engine::Step();
    EXPECT_EQ(fired, 1) << "one second after initialisation, not after the later Enable";
    // At 60 steps a second these 1.5 s reach well past 1.5 s after initialisation, where a second
    // countdown begun by the later Enable would show up as another activation.
    Engine::Steps(90);
    EXPECT_EQ(fired, 1);

    int cancelled = 0;
    auto* cut = Inactive<DelayedTrigger>("Cut", &cancelled);
    cut->delay = 0.5f;
    cut->Enable(true);
    // About 0.17 s, so the 0.5 s delay is still running when the object is switched off.
    Engine::Steps(10);
    cut->Enable(false);
    // Switching on again neither resumes the old countdown nor starts a new one; the 1.5 s that
    // follow would be enough for both.
    cut->Enable(true);
    Engine::Steps(90);
    EXPECT_EQ(cancelled, 0) << "deactivated before the delay ended: never fires";
}

TEST(TriggerKinds, PlayerInputFiresEveryFrameItIsNotZero) {
    struct Row {
        const char* name;
        bool movement;
        // When false, the character is created only after Enable, so the trigger has already
        // looked for it in vain and must not pick it up later.
        bool characterAtInit;
        Vector2 input;
        bool active;
        int fired;  // over 5 frames
    };
    // Any input other than zero counts, however small (0.1) or negative (-1). The third row has
    // zero movement while the look input is set, and the fourth has strong input on a switched-off
    // object.
    const Row rows[] = {
        {"look", false, true, {0.1f, 0}, true, 5},
        {"movement", true, true, {0, -1}, true, 5},
        {"other input only", true, true, {0, 0}, true, 0},
        {"inactive object", false, true, {1, 1}, false, 0},
        {"no character at initialisation", false, false, {1, 1}, true, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        namespace sk = Vellorin::Skelvane;
        // A new locator for each row, so neither the service nor the character of the row before
        // can be found through it.
        sk::ServiceLocator::Initialize();
        sk::ServiceLocator::Current().Register<sk::IGameModeService>(std::make_unique<sk::GameModeService>());
        // The watched vector gets the row's input and the other one always gets {1, 0}, so a
        // trigger that reads the wrong vector fires in the third row, where 0 is expected.
        auto makeCharacter = [&] {
            auto* character = MakeObject("Player")->AddComponent<kittest::StandInCharacter>();
            (row.movement ? character->lookInput : character->movementInput) = {1, 0};
            (row.movement ? character->movementInput : character->lookInput) = row.input;
        };
        if (row.characterAtInit) makeCharacter();
        int fired = 0;
        // The two trigger types do not convert to each other, so one branch is cast to the base
        // class to give the conditional a common type.
        MyTrigger* trigger = row.movement
                                 ? static_cast<MyTrigger*>(Inactive<MovementTrigger>("Input", &fired))
                                 : Inactive<LookTrigger>("Input", &fired);
        // Enabled even for the inactive row, so that its trigger is initialised and silent only
        // because its object is then switched off.
        trigger->Enable(true);
        if (!row.characterAtInit) makeCharacter();
        trigger->gameObject()->SetActive(row.active);
        Engine::Steps(5);
        // An exact 5 for 5 steps: the trigger neither misses the first frame nor fires twice in
        // one.
        EXPECT_EQ(fired, row.fired);
        ResetEngineForTests();
    }
}

TEST(TriggerKinds, LookTriggerWithoutTheKitsServiceStaysSilent) {
    // The locator exists but no game mode service is registered, so the lookup of the character
    // has to end in null and not in a crash.
    Vellorin::Skelvane::ServiceLocator::Initialize();
    int fired = 0;
    auto* trigger = Inactive<LookTrigger>("Look", &fired);
    trigger->Enable(true);
    Engine::Steps(3);
    EXPECT_EQ(trigger->PlayerCharacter(), nullptr);
    EXPECT_EQ(fired, 0);
}

TEST(TriggerKinds, ContactsAtTheThresholdWithAnAcceptedTagFire) {
    // Declares the tags that the rows give to objects; "Untagged" is used without being declared.
    testsupport::AddContent("project.json", R"({"tags": ["Target", "Player"]})");
    struct Row {
        const char* name;
        std::vector<std::string> tags;
        const char* otherTag;
        float impulse;
        bool fires;
    };
    // An empty list accepts any tag here. With tags, both conditions must hold: a listed tag does
    // not make up for a soft hit, nor a hard hit for a tag that is not listed.
    const Row rows[] = {
        {"no tags, at the threshold", {}, "Untagged", 5, true},
        {"no tags, just below", {}, "Untagged", 4.99f, false},
        {"tag listed", {"Player", "Target"}, "Target", 6, true},
        {"tag not listed", {"Player"}, "Target", 6, false},
        {"tag listed, too soft", {"Target"}, "Target", 1, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        int fired = 0;
        auto* trigger = Inactive<OpenCollisionTrigger>("Contact", &fired);
        trigger->_tags = row.tags;
        trigger->_impulseThreshold = 5;
        GameObject* other = MakeObject("Other", false);
        other->SetTag(row.otherTag);
        Collision c;
        c.collider = other->AddComponent<BoxCollider>();
        // The factors 0.6 and 0.8 split the impulse over two axes without changing its length: 5
        // becomes (0, 3, 4). Neither part reaches the threshold of 5, so only a trigger comparing
        // the length fires, and it must accept equality.
        c.impulse = Vector3{0, row.impulse * 0.6f, row.impulse * 0.8f};
        trigger->OnCollisionEnter(c);
        EXPECT_EQ(fired, row.fires ? 1 : 0);
        // The engine is not reset between these rows, so each row removes its own objects.
        DestroyImmediate(other);
        DestroyImmediate(trigger->gameObject());
    }
}

TEST(TriggerKinds, AFallingCrateHitsTheContactTrigger) {
    int fired = 0;
    // The plain trigger class this time: the contact has to come from the simulation and reach the
    // callback by itself.
    auto* floor = Inactive<PhysicsCollisionTrigger>("Floor", &fired);
    floor->gameObject()->AddComponent<BoxCollider>()->SetSize({10, 1, 10});
    floor->_impulseThreshold = 1;
    floor->gameObject()->SetActive(true);
    GameObject* crate = MakeObject("Crate", false);
    crate->transform()->SetPosition({0, 2, 0});
    crate->AddComponent<BoxCollider>();
    // With a mass of 2, stopping the crate from about 0.5 m/s already takes an impulse of 1, so an
    // ordinary landing clears the threshold.
    crate->AddComponent<Rigidbody>()->SetMass(2);
    crate->SetActive(true);
    // Gives the fall up to two seconds and leaves at the first hit, so later contacts cannot raise
    // the count above the expected 1.
    for (int i = 0; i < 120 && fired == 0; ++i)
        Engine::Step();
    EXPECT_EQ(fired, 1);
}

TEST(TriggerKinds, VolumesFireForTheFirstListedTagAndNeverWithoutTags) {
    testsupport::AddContent("project.json", R"({"tags": ["Target", "Player"]})");
    struct Row {
        const char* name;
        std::vector<std::string> tags;
        const char* visitorTag;
        bool fires;
    };
    // Unlike the contact trigger, an empty list rejects every visitor, even an untagged one. The
    // third row makes sure that the search goes past the first entry.
    const Row rows[] = {
        {"no tags", {}, "Player", false},
        {"no tags, untagged visitor", {}, "Untagged", false},
        {"listed second", {"Target", "Player"}, "Player", true},
        {"not listed", {"Target"}, "Player", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        int fired = 0;
        auto* volume = Inactive<OpenVolumeTrigger>("Volume", &fired);
        volume->_tags = row.tags;
        GameObject* visitor = MakeObject("Visitor", false);
        visitor->SetTag(row.visitorTag);
        // The callback receives the collider, while the tag sits on the collider's object.
        volume->OnTriggerEnter(visitor->AddComponent<BoxCollider>());
        EXPECT_EQ(fired, row.fires ? 1 : 0);
        DestroyImmediate(visitor);
        DestroyImmediate(volume->gameObject());
    }
}

TEST(TriggerKinds, AButtonThatOutlivesItsTriggerLosesTheListener) {
    int fired = 0;
    auto* button = MakeObject("Button")->AddComponent<Button>();
    auto* trigger = Inactive<OwnButtonPressTrigger>("Trigger", &fired);
    trigger->button = button;
    // Compared as a difference, so listeners that a button may have of its own do not matter.
    const size_t before = button->onClick.listenerCount();
    trigger->Enable(true);
    EXPECT_EQ(button->onClick.listenerCount(), before + 1);
    Destroy(trigger->gameObject());
    // Destroy only marks the object; the step lets the removal, and with it the unsubscribing,
    // take place.
    Engine::Step();
    EXPECT_EQ(button->onClick.listenerCount(), before);
    // A listener left behind would call into a destroyed trigger here.
    button->Press();
    EXPECT_EQ(fired, 0);
}

}  // namespace
