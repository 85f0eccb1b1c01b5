// The character's input callbacks, action rules, firing, reloading, equipping and the animation events
// that end its actions.

#include <cmath>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/game/player/kit1/Kit1Fixture.h"

namespace kit1test {
namespace {

using engine::InputActionPhase;
using engine::Vector2;
using sk::Character;

// These tests call the character's input callbacks with chosen phases and values, then check its
// state, the animator and what the fake weapon, scope and movement recorded. Each test builds its
// own Rig, often passing a lambda that sets up weapons and character options. Some effects show as
// soon as a callback returns, others only after a Step, and where the difference matters the tests
// check before stepping. The end of an action is signalled by calling the AnimationEnded methods
// by hand, so a test decides exactly when a reload, bolt, throw or holster is over. Tables that
// build a rig per row call Reset before the next one.
class CharacterActions : public Kit1Test {};

TEST_F(CharacterActions, SemiAutomaticPressFiresOnlyAfterTheRateInterval) {
    // 600 rounds per minute: a press fires only when more than 0.1 s have passed since the last shot.
    struct Case {
        const char* name;
        // Five frames are 0.083 s and seven are 0.117 s. Six would be 0.1 s, right on the limit,
        // where rounding would decide the result, so no row uses it.
        int framesBetweenPresses;  // at 1/60 s
        size_t expectedShots;
    };
    const Case cases[] = {
        {"same frame", 0, 1},
        {"0.083 s is not enough", 5, 1},
        {"0.117 s is", 7, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig = MakeRig();
        Press(*rig.character, &Character::OnTryFire);
        Release(*rig.character, &Character::OnTryFire);
        Step(c.framesBetweenPresses);
        Press(*rig.character, &Character::OnTryFire);
        Release(*rig.character, &Character::OnTryFire);
        // A dropped press is not queued for later.
        Step(20);
        // The 20 extra frames last 0.33 s, more than three intervals, so a queued press would have
        // had time to fire and show up in this count.
        EXPECT_EQ(rig.weapons[0]->shotTimes.size(), c.expectedShots);
        Reset();
    }
}

TEST_F(CharacterActions, AutomaticWeaponFiresFromTheFrameStepWhileHeld) {
    Rig rig = MakeRig(1, [](Rig& r) { r.weapons[0]->automatic = true; });
    FakeWeapon& weapon = *rig.weapons[0];

    // The button stays down from here until the Release below; the shots in between come from the
    // frame steps alone.
    Press(*rig.character, &Character::OnTryFire);
    EXPECT_TRUE(weapon.shotTimes.empty()) << "the press itself fires nothing";

    Step(60);
    // Sixty frames are one second. Shots must be more than 0.1 s apart, so they fall six or seven
    // frames apart depending on rounding, which gives about nine or ten; the lower bound leaves
    // one to spare. It is an ASSERT so that the spacing loop cannot pass on an empty list.
    ASSERT_GE(weapon.shotTimes.size(), 8u);
    EXPECT_LE(weapon.shotTimes.size(), 10u);
    for (size_t i = 1; i < weapon.shotTimes.size(); ++i)
        EXPECT_GT(weapon.shotTimes[i] - weapon.shotTimes[i - 1], 0.1) << "shot " << i;
    EXPECT_EQ(rig.character->GetShotsFired(), static_cast<int>(weapon.shotTimes.size()));

    Release(*rig.character, &Character::OnTryFire);
    const size_t fired = weapon.shotTimes.size();
    // Half a second is room for several more shots if the release had not stopped the fire.
    Step(30);
    EXPECT_EQ(weapon.shotTimes.size(), fired);
    // The burst counter goes back to zero on release, while the weapon's own record of shots
    // stays.
    EXPECT_EQ(rig.character->GetShotsFired(), 0);
}

TEST_F(CharacterActions, EmptyWeaponClicksOnceUntilTheNextReload) {
    Rig rig = MakeRig(1, [](Rig& r) { r.weapons[0]->ammunition = 0; });

    Press(*rig.character, &Character::OnTryFire);
    Step();
    EXPECT_TRUE(Playing(*rig.animator, "Layer Overlay", "Fire Empty"));
    EXPECT_TRUE(rig.weapons[0]->shotTimes.empty());

    // Back to idle, then more presses: no second click.
    rig.animator->Play("Idle", rig.animator->GetLayerIndex("Layer Overlay"), 0);
    // The overlay layer is put back to idle by hand, so that a second click would be seen as a new
    // change of state and not mistaken for the first one still playing.
    Step();
    for (int i = 0; i < 3; ++i) {
        Press(*rig.character, &Character::OnTryFire);
        Release(*rig.character, &Character::OnTryFire);
        // Ten frames are 0.17 s, longer than the rate interval, so these presses are not simply
        // dropped for coming too soon.
        Step(10);
    }
    EXPECT_FALSE(Playing(*rig.animator, "Layer Overlay", "Fire Empty"));

    Press(*rig.character, &Character::OnTryPlayReload);
    // Ends the reload, which would otherwise block firing. No round is filled in by this test, so
    // the next press meets an empty weapon again.
    rig.character->AnimationEndedReload();
    rig.animator->Play("Idle", rig.animator->GetLayerIndex("Layer Overlay"), 0);
    Step();
    Press(*rig.character, &Character::OnTryFire);
    Step();
    EXPECT_TRUE(Playing(*rig.animator, "Layer Overlay", "Fire Empty")) << "a reload re-arms the click";
}

TEST_F(CharacterActions, AimAndRunFollowHoldOrToggleMode) {
    struct Case {
        const char* name;
        bool hold;
        // The phases are sent in this order with no step between them. Hold mode follows press and
        // release; toggle mode changes on Performed and ignores Canceled.
        std::vector<InputActionPhase> phases;
        bool expected;
    };
    const Case cases[] = {
        {"hold: pressed", true, {InputActionPhase::Started, InputActionPhase::Performed}, true},
        {"hold: released",
         true,
         {InputActionPhase::Started, InputActionPhase::Performed, InputActionPhase::Canceled},
         false},
        {"toggle: one press", false, {InputActionPhase::Performed}, true},
        {"toggle: two presses", false, {InputActionPhase::Performed, InputActionPhase::Performed}, false},
        {"toggle: release keeps it",
         false,
         {InputActionPhase::Started, InputActionPhase::Performed, InputActionPhase::Canceled},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both options get the same mode, so one row checks aiming first and running after it on
        // the same rig.
        Rig rig = MakeRig(1, [&](Rig& r) {
            r.character->holdToAim = c.hold;
            r.character->holdToRun = c.hold;
        });
        for (InputActionPhase phase : c.phases)
            Send(*rig.character, &Character::OnTryAiming, phase);
        Step();
        EXPECT_EQ(rig.character->IsAiming(), c.expected) << "aim";

        // Aiming must be off before running is tested, because aiming refuses a run. Canceled is
        // enough in hold mode; in toggle mode it does nothing, so a row that left aiming on needs
        // one more Performed.
        Send(*rig.character, &Character::OnTryAiming, InputActionPhase::Canceled);
        if (!c.hold && c.expected) Send(*rig.character, &Character::OnTryAiming, InputActionPhase::Performed);
        // Running also needs forward movement, so it is supplied before the run phases are sent.
        Send(*rig.character, &Character::OnMove, InputActionPhase::Performed, {0, 1},
             engine::InputValueType::Vector2);
        for (InputActionPhase phase : c.phases)
            Send(*rig.character, &Character::OnTryRun, phase);
        Step();
        EXPECT_EQ(rig.character->IsRunning(), c.expected) << "run";
        Reset();
    }
}

TEST_F(CharacterActions, RunningNeedsForwardInputThatIsNotStraightSideways) {
    struct Case {
        // Forward means y above zero, and x must not be close to a full 1 either way: 0.98 still
        // runs, 0.995 does not. A clear forward part does not help, as (-1, 0.3) shows.
        Vector2 input;
        bool runs;
    };
    const Case cases[] = {
        {{0, 1}, true},      {{0.5f, 0.5f}, true},    {{0.98f, 0.2f}, true},
        {{0, -1}, false},    {{0, 0}, false},         {{1, 0}, false},
        {{-1, 0.3f}, false}, {{0.995f, 0.1f}, false}, {{-1.005f, 0.1f}, false},
    };
    Rig rig = MakeRig();
    // Run is pressed once and never released, and all rows share this rig. Only the movement
    // changes, so the character has to decide again on each step whether it runs.
    Press(*rig.character, &Character::OnTryRun);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "input " << c.input.x << ", " << c.input.y);
        Send(*rig.character, &Character::OnMove, InputActionPhase::Performed, c.input,
             engine::InputValueType::Vector2);
        Step();
        EXPECT_EQ(rig.character->IsRunning(), c.runs);
    }
}

TEST_F(CharacterActions, RunningIsRefusedByAimingCrouchingAndFiringWithAmmunition) {
    Rig rig = MakeRig();
    Send(*rig.character, &Character::OnMove, InputActionPhase::Performed, {0, 1},
         engine::InputValueType::Vector2);
    Press(*rig.character, &Character::OnTryRun);
    Step();
    // Proves that the run works before the refusals are tried; without it, each false below could
    // have another cause.
    ASSERT_TRUE(rig.character->IsRunning());

    Press(*rig.character, &Character::OnTryAiming);
    Step();
    EXPECT_TRUE(rig.character->IsAiming()) << "aiming wins over running";
    EXPECT_FALSE(rig.character->IsRunning());
    // Each blocker is removed before the next is applied, so that a refusal has a single cause.
    Release(*rig.character, &Character::OnTryAiming);

    rig.movement->crouching = true;
    Step();
    EXPECT_FALSE(rig.character->IsRunning());
    rig.movement->crouching = false;

    // Started on its own marks the fire button as held, which is all that is needed to stop the
    // run.
    Send(*rig.character, &Character::OnTryFire, InputActionPhase::Started);
    Step();
    EXPECT_FALSE(rig.character->IsRunning());
    // The button is still held; only the ammunition changes, and that alone lets the run resume.
    rig.weapons[0]->ammunition = 0;
    Step();
    EXPECT_TRUE(rig.character->IsRunning()) << "holding fire on an empty weapon does not stop a run";
}

TEST_F(CharacterActions, ActionsInProgressBlockTheOthers) {
    // Each row starts one action and tries the others while it lasts.
    enum Action { Reload, Inspect, Grenade, Melee, Holster };
    // Starts an action through the same callback a player's input would use, so the blocking rules
    // are tested where they apply. No frame is stepped between the two actions, so the refusal
    // must come from the callback itself.
    auto start = [](Character& c, Action a) {
        switch (a) {
            case Reload:
                Kit1Test::Press(c, &Character::OnTryPlayReload);
                break;
            case Inspect:
                Kit1Test::Press(c, &Character::OnTryInspect);
                break;
            case Grenade:
                Kit1Test::Press(c, &Character::OnTryThrowGrenade);
                break;
            case Melee:
                Kit1Test::Press(c, &Character::OnTryMelee);
                break;
            case Holster:
                Kit1Test::Send(c, &Character::OnTryHolster, InputActionPhase::Performed);
                break;
        }
    };
    // Asks the character for the state that belongs to the action. The return after the switch is
    // reached only for a value outside the enum.
    auto active = [](Character& c, Action a) {
        switch (a) {
            case Reload:
                return c.IsReloading();
            case Inspect:
                return c.IsInspecting();
            case Grenade:
                return c.IsThrowingGrenade();
            case Melee:
                return c.IsMeleeing();
            case Holster:
                return c.IsHolstered();
        }
        return false;
    };
    const Action all[] = {Reload, Inspect, Grenade, Melee, Holster};
    // Indexed by the enum's value, so the names must stay in the order in which Action declares
    // them.
    const char* names[] = {"reload", "inspect", "grenade", "melee", "holster"};
    for (Action first : all) {
        for (Action second : all) {
            // Skipping equal pairs leaves 5 x 4 = 20 ordered pairs. Both orders are needed because
            // the rule is not symmetric: reload after holster is allowed, holster after reload is
            // not.
            if (first == second) continue;
            SCOPED_TRACE(testing::Message() << names[first] << " then " << names[second]);
            // Ten rounds keep the weapon below full; a full one may refuse to reload and would
            // make the reload rows fail for the wrong reason.
            Rig rig = MakeRig(1, [](Rig& r) { r.weapons[0]->ammunition = 10; });
            start(*rig.character, first);
            // If the first action had not started, the second would be free to run and the row
            // would say nothing about blocking.
            ASSERT_TRUE(active(*rig.character, first));
            start(*rig.character, second);
            // A holstered weapon can still be reloaded; everything else is blocked by anything else.
            const bool allowed = first == Holster && second == Reload;
            EXPECT_EQ(active(*rig.character, second), allowed);
            Reset();
        }
    }
}

TEST_F(CharacterActions, ReloadPicksTheStateFromTheWeapon) {
    struct Case {
        const char* name;
        // The cycled flag is looked at before the ammunition: the first row has 0 rounds, yet
        // expects "Reload Open" and not "Reload Empty".
        bool cycled;
        int ammunition;
        const char* state;
    };
    const Case cases[] = {
        {"cycled", true, 0, "Reload Open"},
        {"rounds left", false, 5, "Reload"},
        {"empty", false, 0, "Reload Empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig = MakeRig(1, [&](Rig& r) {
            r.weapons[0]->cycledReload = c.cycled;
            r.weapons[0]->ammunition = c.ammunition;
        });
        Press(*rig.character, &Character::OnTryPlayReload);
        // The animator is checked after a frame, when the requested state has been entered and the
        // "Reloading" flag written.
        Step();
        EXPECT_TRUE(Playing(*rig.animator, "Layer Actions", c.state));
        EXPECT_TRUE(rig.character->IsReloading());
        EXPECT_EQ(rig.weapons[0]->reloads, 1);
        EXPECT_TRUE(rig.animator->GetBool("Reloading"));
        Reset();
    }
}

TEST_F(CharacterActions, FullWeaponReloadsOnlyWhenItAllowsIt) {
    for (bool whenFull : {false, true}) {
        SCOPED_TRACE(whenFull);
        // The ammunition is left at the rig's default, a full magazine, so the weapon's own
        // permission is the only thing that differs between the two passes.
        Rig rig = MakeRig(1, [&](Rig& r) { r.weapons[0]->reloadWhenFull = whenFull; });
        Press(*rig.character, &Character::OnTryPlayReload);
        EXPECT_EQ(rig.character->IsReloading(), whenFull);
        Reset();
    }
}

TEST_F(CharacterActions, EmptyingAnAutoReloadingWeaponReloadsAfterItsDelay) {
    Rig rig = MakeRig(1, [](Rig& r) {
        // A single round, so the one press below both fires and empties the weapon.
        r.weapons[0]->ammunition = 1;
        r.weapons[0]->reloadOnEmpty = true;
        r.weapons[0]->reloadOnEmptyDelay = 0.5f;
    });
    Press(*rig.character, &Character::OnTryFire);
    ASSERT_EQ(rig.weapons[0]->shotTimes.size(), 1u);
    // The delay is 0.5 s: at 0.4 s the reload must not have begun, and at 0.4 + 0.2 = 0.6 s it
    // must have.
    StepSeconds(0.4f);
    EXPECT_FALSE(rig.character->IsReloading());
    StepSeconds(0.2f);
    EXPECT_TRUE(rig.character->IsReloading());
    // The weapon stays empty after the reload starts, yet the automatic reload is requested only
    // once.
    EXPECT_EQ(rig.weapons[0]->reloads, 1);
}

TEST_F(CharacterActions, BoltActionCyclesAfterEachShotWithRoundsLeft) {
    Rig rig = MakeRig(1, [](Rig& r) {
        r.weapons[0]->boltAction = true;
        // Two rounds cover both sides of the rule: after the first shot one is left and the bolt
        // cycles, after the second none is left and it does not.
        r.weapons[0]->ammunition = 2;
    });
    Press(*rig.character, &Character::OnTryFire);
    EXPECT_TRUE(rig.animator->GetBool("Bolt Action"));
    Release(*rig.character, &Character::OnTryFire);
    // Twice the 0.1 s rate interval, so the refusal that follows is due to the bolt and not to the
    // rate of fire.
    StepSeconds(0.2f);
    Press(*rig.character, &Character::OnTryFire);
    EXPECT_EQ(rig.weapons[0]->shotTimes.size(), 1u) << "no shot while the bolt cycles";

    // This event ends the cycle. No time passes before the next press, which shows that the bolt
    // was all that held the shot back.
    rig.character->AnimationEndedBolt();
    EXPECT_FALSE(rig.animator->GetBool("Bolt Action"));
    Press(*rig.character, &Character::OnTryFire);
    EXPECT_EQ(rig.weapons[0]->shotTimes.size(), 2u);
    EXPECT_FALSE(rig.animator->GetBool("Bolt Action")) << "the last round leaves nothing to cycle";
}

TEST_F(CharacterActions, AimingUsesTheScopeForSpreadLookAndAimHooks) {
    Rig rig = MakeRig();
    FakeScope& scope = *rig.scopes[0];

    Press(*rig.character, &Character::OnTryFire);
    Release(*rig.character, &Character::OnTryFire);
    Send(*rig.character, &Character::OnLook, InputActionPhase::Performed, {4, -2},
         engine::InputValueType::Vector2);
    // Not aiming, the look input passes through unscaled.
    EXPECT_EQ(rig.character->GetInputLook(), (Vector2{4, -2}));

    Press(*rig.character, &Character::OnTryAiming);
    Step(3);
    // Three frames of aiming call the scope's hook once, so it follows the change of state and not
    // every frame.
    EXPECT_EQ(scope.aims, 1);
    // Waits out the rate interval, so that the second shot is fired and its spread recorded.
    StepSeconds(0.2f);
    Press(*rig.character, &Character::OnTryFire);
    Release(*rig.character, &Character::OnTryFire);
    Send(*rig.character, &Character::OnLook, InputActionPhase::Performed, {4, -2},
         engine::InputValueType::Vector2);
    // The same input of (4, -2) is halved while aiming. The recorded spread falls as well, from
    // 1.0 for the first shot to 0.25 for the aimed one.
    EXPECT_EQ(rig.character->GetInputLook(), (Vector2{2, -1}));
    ASSERT_EQ(rig.weapons[0]->spreads.size(), 2u);
    EXPECT_FLOAT_EQ(rig.weapons[0]->spreads[0], 1.0f);
    EXPECT_FLOAT_EQ(rig.weapons[0]->spreads[1], 0.25f);

    Release(*rig.character, &Character::OnTryAiming);
    Step(3);
    EXPECT_EQ(scope.aims, 1);
    // The stop hook too runs once over three frames, and letting go does not call the aim hook
    // again.
    EXPECT_EQ(scope.aimStops, 1);
}

TEST_F(CharacterActions, ClosedInputGateIgnoresActionsAndZeroesAxes) {
    Rig rig = MakeRig();
    // Gives the movement a value while the gate is open, so that the zero found later shows it was
    // cleared and not merely never set.
    Send(*rig.character, &Character::OnMove, InputActionPhase::Performed, {0, 1},
         engine::InputValueType::Vector2);
    // Each Performed flips the cursor lock: this one unlocks it, which closes the gate, and the
    // one near the end locks it again.
    Send(*rig.character, &Character::OnLockCursor, InputActionPhase::Performed);
    ASSERT_FALSE(rig.character->IsCursorLocked());

    Press(*rig.character, &Character::OnTryFire);
    Press(*rig.character, &Character::OnTryAiming);
    Press(*rig.character, &Character::OnTryPlayReload);
    Press(*rig.character, &Character::OnTryJump);
    Press(*rig.character, &Character::OnTryMelee);
    // The axes are not ignored like the buttons: an event arriving through the closed gate stores
    // zero, so the character does not go on walking with its last input.
    Send(*rig.character, &Character::OnMove, InputActionPhase::Performed, {0, 1},
         engine::InputValueType::Vector2);
    Send(*rig.character, &Character::OnLook, InputActionPhase::Performed, {3, 3},
         engine::InputValueType::Vector2);
    Step();
    EXPECT_TRUE(rig.weapons[0]->shotTimes.empty());
    EXPECT_FALSE(rig.character->IsAiming());
    EXPECT_FALSE(rig.character->IsHoldingButtonFire());
    EXPECT_FALSE(rig.character->IsMeleeing());
    EXPECT_EQ(rig.weapons[0]->reloads, 0);
    EXPECT_EQ(rig.movement->jumps, 0);
    EXPECT_EQ(rig.character->GetInputMovement(), Vector2{});
    EXPECT_EQ(rig.character->GetInputLook(), Vector2{});

    // The tutorial text ignores the gate.
    Send(*rig.character, &Character::OnUpdateTutorial, InputActionPhase::Started);
    EXPECT_TRUE(rig.character->IsTutorialTextVisible());

    Send(*rig.character, &Character::OnLockCursor, InputActionPhase::Performed);
    Press(*rig.character, &Character::OnTryJump);
    // Exactly one jump: the press made while the gate was closed was dropped, not kept for when it
    // opened.
    EXPECT_EQ(rig.movement->jumps, 1);
}

TEST_F(CharacterActions, LookingSwitchedOffReadsZeroUntilTheNextLookEvent) {
    Rig rig = MakeRig();
    Send(*rig.character, &Character::OnLook, InputActionPhase::Performed, {1, 2},
         engine::InputValueType::Vector2);
    rig.character->SetCanLook(false);
    // The real value (1, 2) is lost while looking is off, so switching it back on still reads zero
    // until a further event brings a new one.
    Send(*rig.character, &Character::OnLook, InputActionPhase::Performed, {1, 2},
         engine::InputValueType::Vector2);
    EXPECT_EQ(rig.character->GetInputLook(), Vector2{});
    rig.character->SetCanLook(true);
    EXPECT_EQ(rig.character->GetInputLook(), Vector2{});
    Send(*rig.character, &Character::OnLook, InputActionPhase::Performed, {1, 2},
         engine::InputValueType::Vector2);
    EXPECT_EQ(rig.character->GetInputLook(), (Vector2{1, 2}));
}

TEST_F(CharacterActions, InventoryInputScrollsBothWaysAndButtonsGoForward) {
    struct Case {
        const char* name;
        engine::InputValueType type;
        // For a scroll only the sign of y decides: below zero goes back, while zero and above go
        // forward. The button row's y is 0 and goes forward as well.
        Vector2 value;
        int expected;  // from slot 1 of three
    };
    const Case cases[] = {
        {"scroll down", engine::InputValueType::Vector2, {0, -1}, 0},
        {"scroll up", engine::InputValueType::Vector2, {0, 1}, 2},
        {"scroll zero", engine::InputValueType::Vector2, {0, 0}, 2},
        {"button", engine::InputValueType::Button, {1, 0}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting in the middle of three slots gives each direction its own result without
        // wrapping: 1 - 1 = 0 and 1 + 1 = 2.
        Rig rig = MakeRig(3, [](Rig& r) { r.character->weaponIndexEquippedAtStart = 1; });
        ASSERT_EQ(rig.inventory->GetEquippedIndex(), 1);
        Send(*rig.character, &Character::OnTryInventoryNext, InputActionPhase::Performed, c.value, c.type);
        EXPECT_TRUE(rig.character->IsHolstered()) << "the weapon is put away first";
        // The change waits for this event; the step after it equips the new weapon and brings it
        // out.
        rig.character->AnimationEndedHolster();
        Step();
        EXPECT_EQ(rig.inventory->GetEquippedIndex(), c.expected);
        EXPECT_FALSE(rig.character->IsHolstered());
        EXPECT_TRUE(Playing(*rig.animator, "Layer Holster", "Unholster"));
        Reset();
    }
}

TEST_F(CharacterActions, EquipWeaponDuringReloadHolstersThenEquips) {
    // Three rounds leave room in the magazine, so the reload is accepted.
    Rig rig = MakeRig(2, [](Rig& r) { r.weapons[0]->ammunition = 3; });
    Press(*rig.character, &Character::OnTryPlayReload);
    ASSERT_TRUE(rig.character->IsReloading());

    // Unlike the holster input, which a reload blocks, this call ends the reload and starts
    // putting the weapon away at once.
    rig.character->EquipWeapon(1);
    EXPECT_FALSE(rig.character->IsReloading());
    EXPECT_TRUE(rig.character->IsHolstered());
    Step(10);
    // Ten frames without the end event change nothing: the swap depends on the event, not on
    // elapsed time.
    EXPECT_EQ(rig.inventory->GetEquippedIndex(), 0) << "waits for the holster animation to end";

    rig.character->AnimationEndedHolster();
    Step();
    EXPECT_EQ(rig.inventory->GetEquippedIndex(), 1);
    EXPECT_FALSE(rig.character->IsHolstered());

    // The new weapon's attachments are the ones used from now on.
    Press(*rig.character, &Character::OnTryAiming);
    Step();
    EXPECT_EQ(rig.scopes[1]->aims, 1);
    EXPECT_EQ(rig.scopes[0]->aims, 0);
}

TEST_F(CharacterActions, WeaponWithoutAttachmentsLeavesNoneOfThePreviousOnes) {
    // Slot 1 has no attachments at all, so the character has to manage with null after the swap.
    Rig rig = MakeRig(2, [](Rig& r) { r.weapons[1]->attachments = nullptr; });
    rig.character->EquipWeapon(1);
    rig.character->AnimationEndedHolster();
    Step();
    ASSERT_EQ(rig.inventory->GetEquippedIndex(), 1);
    Press(*rig.character, &Character::OnTryAiming);
    Step(2);
    // Aiming must work without a scope; only then does the count of zero below mean that the old
    // scope was left alone.
    ASSERT_TRUE(rig.character->IsAiming());
    EXPECT_EQ(rig.scopes[0]->aims, 0) << "the put-away weapon's scope";
    rig.character->SetActiveMagazine(0);
    // Asking to hide the magazine has nothing to act on now, and the first weapon's magazine must
    // stay as it was.
    EXPECT_TRUE(rig.magazines[0]->activeSelf());
}

TEST_F(CharacterActions, HideThenShowBeforeTheHolsterEndsLeavesTheWeaponOut) {
    Rig rig = MakeRig();
    rig.character->HideWeapon();
    EXPECT_TRUE(rig.character->IsHolstered());
    EXPECT_TRUE(rig.animator->GetBool("Holstered"));
    // Called before AnimationEndedHolster, so the weapon is brought back while it is still being
    // put away.
    rig.character->ShowWeapon();
    EXPECT_FALSE(rig.character->IsHolstered());
    EXPECT_FALSE(rig.animator->GetBool("Holstered"));
    // Holstering is over too: a weapon change goes ahead.
    Press(*rig.character, &Character::OnTryInspect);
    // An unfinished holster would block the inspection, so its start proves that the state was
    // cleared along with the flag.
    EXPECT_TRUE(rig.character->IsInspecting());
}

TEST_F(CharacterActions, ReenablingClearsActionsCutShort) {
    Rig rig = MakeRig();
    Press(*rig.character, &Character::OnTryMelee);
    ASSERT_TRUE(rig.character->IsMeleeing());
    // Switching the object off cuts the melee short and its end event is never sent, so enabling
    // has to clear the state or the character would stay blocked.
    rig.player->SetActive(false);
    rig.player->SetActive(true);
    EXPECT_FALSE(rig.character->IsMeleeing());
}

TEST_F(CharacterActions, GrenadesSpawnInFrontOfTheCameraAndCountDown) {
    // The template is itself a scene object, kept inactive, and the search for copies below has to
    // skip it.
    engine::GameObject* grenade = engine::GameObject::Create("Grenade");
    grenade->SetActive(false);
    Rig rig = MakeRig(1, [&](Rig& r) {
        r.character->grenadePrefab = grenade;
        r.character->grenadeTotal = 1;
        r.character->grenadeSpawnOffset = 2;
        // The spawn point is measured from here along this object's forward: if that were +z, an
        // offset of 2 would give (1, 2, 5).
        r.world->transform()->SetPosition({1, 2, 3});
    });
    ASSERT_EQ(rig.character->GetGrenadesCurrent(), 1);

    Press(*rig.character, &Character::OnTryThrowGrenade);
    EXPECT_TRUE(rig.character->IsThrowingGrenade());
    Step();
    EXPECT_TRUE(Playing(*rig.animator, "Layer Actions Arm Left", "Grenade Throw"));
    EXPECT_TRUE(Playing(*rig.animator, "Layer Actions Arm Right", "Grenade Throw"));

    // Two separate events: the first spawns the grenade, the second ends the throw. The throw has
    // to be over before the last press, or that refusal could be due to the action in progress and
    // not to the empty supply.
    rig.character->Grenade();
    rig.character->AnimationEndedGrenadeThrow();
    EXPECT_EQ(rig.character->GetGrenadesCurrent(), 0);
    int copies = 0;
    for (engine::GameObject* go : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
        // Copies are recognised by a name that still contains the template's, and the template is
        // excluded by its pointer.
        if (go == grenade || go->name().find("Grenade") == std::string::npos) continue;
        ++copies;
        const engine::Vector3 at = go->transform()->position();
        const engine::Vector3 expected = engine::Vector3{1, 2, 3} + rig.world->transform()->forward() * 2.0f;
        EXPECT_NEAR((at - expected).magnitude(), 0.0f, 1e-4f);
    }
    // Without this count the position check would pass unnoticed when nothing had been spawned.
    EXPECT_EQ(copies, 1);

    Press(*rig.character, &Character::OnTryThrowGrenade);
    EXPECT_FALSE(rig.character->IsThrowingGrenade()) << "no grenades left";
}

TEST_F(CharacterActions, GrenadeWithoutTemplateStillEndsTheThrow) {
    // No template is set, so there is nothing to spawn, and the unlimited supply is expected to
    // stay at 10 after the throw.
    Rig rig = MakeRig(1, [](Rig& r) { r.character->grenadesUnlimited = true; });
    Press(*rig.character, &Character::OnTryThrowGrenade);
    rig.character->Grenade();
    rig.character->AnimationEndedGrenadeThrow();
    EXPECT_FALSE(rig.character->IsThrowingGrenade());
    EXPECT_EQ(rig.character->GetGrenadesCurrent(), 10);
}

TEST_F(CharacterActions, AnimationEventsReachTheEquippedWeaponAndModels) {
    Rig rig = MakeRig();
    EXPECT_FALSE(rig.knife->activeSelf()) << "the knife is hidden from the first frame";
    // The argument works as a flag: 1 shows the model and 0 hides it.
    rig.character->SetActiveKnife(1);
    EXPECT_TRUE(rig.knife->activeSelf());
    rig.character->SetActiveMagazine(0);
    EXPECT_FALSE(rig.magazines[0]->activeSelf());
    rig.character->SetActiveMagazine(1);
    EXPECT_TRUE(rig.magazines[0]->activeSelf());

    // The character passes these values on unchanged; the fake weapon lists each call's argument,
    // so a repeated call would fail the comparison too.
    rig.character->FillAmmunition(7);
    rig.character->SetSlideBack(1);
    rig.character->EjectCasing();
    EXPECT_EQ(rig.weapons[0]->fills, std::vector<int>{7});
    EXPECT_EQ(rig.weapons[0]->slides, std::vector<int>{1});
    EXPECT_EQ(rig.weapons[0]->casings, 1);
}

TEST_F(CharacterActions, JetpackStartsOnPressAndStopsOnRelease) {
    Rig rig = MakeRig();
    Press(*rig.character, &Character::OnTryJetpack);
    Release(*rig.character, &Character::OnTryJetpack);
    // No frame is stepped, so the callbacks themselves must tell the movement to start and stop,
    // once each.
    EXPECT_EQ(rig.movement->jetpackStarts, 1);
    EXPECT_EQ(rig.movement->jetpackStops, 1);
}

}  // namespace
}  // namespace kit1test
