// The small input and probe components around the character: lowering with the wall probe, leaning,
// crouching, the laser switch and the interactor.

#include "engine/core/Instantiate.h"
#include "engine/log/LogCapture.h"
#include "engine/physics/BoxCollider.h"
#include "game/player/kit/CrouchingInput.h"
#include "game/player/kit/Interactable.h"
#include "game/player/kit/Interactor.h"
#include "game/player/kit/LaserToggleInput.h"
#include "game/player/kit/LeaningInput.h"
#include "game/player/kit/LowerWeapon.h"
#include "game/player/kit/WallAvoidance.h"
#include "tests/game/player/kit1/Kit1Fixture.h"

namespace kit1test {

// Records who interacted with it.
class Door : public sk::Interactable {
    ENGINE_CLASS(Door, sk::Interactable)
  public:
    // One entry per call in call order, so a repeated interaction would show up as an extra
    // element.
    std::vector<engine::GameObject*> actors;
    void Interact(engine::GameObject* actor) override { actors.push_back(actor); }
};

namespace {

using engine::InputActionPhase;
using sk::Character;

class InputRelays : public Kit1Test {
  protected:
    // A static box `distance` metres along `from`'s forward direction.
    static engine::GameObject* BoxAhead(engine::Transform* from, float distance,
                                        const std::string& name = "Box") {
        engine::GameObject* box = engine::GameObject::Create(name);
        // `distance` is measured to the box's centre. The box is 0.2 deep and is not rotated, so
        // for a `from` looking along z the near face lies 0.1 closer.
        box->transform()->SetPosition(from->position() + from->forward() * distance);
        box->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 0.2f});
        return box;
    }
    static sk::LowerWeapon* AddLowering(Rig& rig, bool withWallProbe) {
        auto* lower = rig.player->AddComponent<sk::LowerWeapon>();
        lower->characterAnimator = rig.animator;
        lower->inventoryBehaviour = rig.inventory;
        lower->characterBehaviour = rig.character;
        // Without the probe `wallAvoidance` stays unset, and lowering then depends on the toggle
        // alone.
        if (withWallProbe) {
            auto* wall = rig.player->AddComponent<sk::WallAvoidance>();
            wall->playerCamera = rig.world->transform();
            wall->layerMask = engine::LayerMask::Everything();
            lower->wallAvoidance = wall;
        }
        // The character answers its own IsLowered through this reference, so it must be linked for
        // the character and the animator to agree with the component.
        rig.character->lowerWeapon = lower;
        return lower;
    }
};

TEST_F(InputRelays, LoweringFollowsToggleAndWallUnlessSuppressed) {
    struct Case {
        const char* name;
        bool toggle;
        bool wall;
        bool aim;
        bool holdFire;
        bool stopWhileFiring;
        bool lowerData;
        bool lowered;
    };
    // Either the toggle or a wall is enough to lower the weapon. Aiming overrides both, and so
    // does held fire, but only while `stopWhileFiring` is set. A weapon without lowering data
    // stays up even with both causes present.
    const Case cases[] = {
        {"nothing", false, false, false, false, true, true, false},
        {"toggle", true, false, false, false, true, true, true},
        {"wall", false, true, false, false, true, true, true},
        {"aiming", true, true, true, false, true, true, false},
        {"holding fire", true, true, false, true, true, true, false},
        {"holding fire, firing allowed", true, false, false, true, false, true, true},
        {"no lowering data", true, true, false, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig = MakeRig(1, [&](Rig& r) {
            // The data is removed in the configure step, so the character is created with a weapon
            // that already lacks it.
            if (!c.lowerData) r.weapons[0]->GetComponent<FakeItemData>()->lowerData = nullptr;
        });
        sk::LowerWeapon* lower = AddLowering(rig, true);
        lower->stopWhileFiring = c.stopWhileFiring;
        if (c.wall) BoxAhead(rig.world->transform(), 0.8f);
        // The toggle must be sent before aiming starts, because the input is ignored while aiming;
        // in the other order the aiming row would no longer test a toggle that is on.
        if (c.toggle) Send(*lower, &sk::LowerWeapon::Lower, InputActionPhase::Performed);
        if (c.aim) Press(*rig.character, &Character::OnTryAiming);
        // Started with no Canceled after it leaves the fire button held through the steps below.
        if (c.holdFire) Send(*rig.character, &Character::OnTryFire, InputActionPhase::Started);
        Step(2);
        EXPECT_EQ(lower->IsLowered(), c.lowered);
        // The state is checked in three places, the component, the character and the animator, so
        // a break anywhere along that chain fails the row.
        EXPECT_EQ(rig.character->IsLowered(), c.lowered);
        EXPECT_EQ(rig.animator->GetBool("Lowered"), c.lowered);
        Reset();
    }
}

TEST_F(InputRelays, AimingSuppressesLoweringWithoutClearingTheToggle) {
    Rig rig = MakeRig();
    sk::LowerWeapon* lower = AddLowering(rig, false);
    Send(*lower, &sk::LowerWeapon::Lower, InputActionPhase::Performed);
    Press(*rig.character, &Character::OnTryAiming);
    Step(2);
    EXPECT_FALSE(lower->IsLowered());

    // The toggle input itself is ignored while aiming.
    Send(*lower, &sk::LowerWeapon::Lower, InputActionPhase::Performed);
    // Had the ignored press counted, it would have switched the toggle off, and the weapon would
    // stay up after this release. Seeing it lowered proves that the toggle survived aiming
    // unchanged.
    Release(*rig.character, &Character::OnTryAiming);
    Step(2);
    EXPECT_TRUE(lower->IsLowered());

    // With aiming over the input works again, and this press turns the toggle off.
    Send(*lower, &sk::LowerWeapon::Lower, InputActionPhase::Performed);
    Step();
    EXPECT_FALSE(lower->IsLowered());
}

TEST_F(InputRelays, WallProbeSeesOnlyWallsWithinItsDistance) {
    Rig rig = MakeRig();
    auto* wall = rig.player->AddComponent<sk::WallAvoidance>();
    wall->playerCamera = rig.world->transform();
    wall->layerMask = engine::LayerMask::Everything();
    engine::GameObject* box = BoxAhead(rig.world->transform(), 3.0f);
    Step();
    EXPECT_FALSE(wall->HasWall());
    // The near face is now 1.1 m from the camera. That is still past the probe's distance, and
    // only the radius of the cast sphere makes it a hit.
    box->transform()->SetPosition(rig.world->transform()->position() +
                                  rig.world->transform()->forward() * 1.2f);
    Step();
    EXPECT_TRUE(wall->HasWall()) << "the sphere's radius reaches past the distance";
    // The box stays where it was just seen, so losing the wall can come only from the layer mask.
    wall->layerMask = engine::LayerMask::None();
    Step();
    EXPECT_FALSE(wall->HasWall());
}

TEST_F(InputRelays, LeanValueAndFlagReachTheAnimator) {
    Rig rig = MakeRig();
    auto* lean = rig.player->AddComponent<sk::LeaningInput>();
    lean->characterBehaviour = rig.character;
    lean->characterAnimator = rig.animator;

    // An axis action carries its single value in the x component; y is unused.
    Send(*lean, &sk::LeaningInput::Lean, InputActionPhase::Performed, {0.3f, 0},
         engine::InputValueType::Axis);
    Step();
    EXPECT_FLOAT_EQ(rig.animator->GetFloat("Leaning Input"), 0.3f);
    // The flag follows from the value: a lean other than zero sets it, and the cancelled input
    // below brings both back to rest.
    EXPECT_TRUE(rig.animator->GetBool("Leaning"));

    Send(*lean, &sk::LeaningInput::Lean, InputActionPhase::Canceled, {0, 0}, engine::InputValueType::Axis);
    Step();
    EXPECT_FLOAT_EQ(rig.animator->GetFloat("Leaning Input"), 0.0f);
    EXPECT_FALSE(rig.animator->GetBool("Leaning"));

    // A closed input gate reads as no lean.
    Send(*rig.character, &Character::OnLockCursor, InputActionPhase::Performed);
    // The input carries a real value, -0.6, so the flag staying false is the work of the gate and
    // not of an empty input.
    Send(*lean, &sk::LeaningInput::Lean, InputActionPhase::Performed, {-0.6f, 0},
         engine::InputValueType::Axis);
    Step();
    EXPECT_FALSE(rig.animator->GetBool("Leaning"));
}

TEST_F(InputRelays, CrouchTogglesPerPressOrFollowsTheHeldButton) {
    Rig rig = MakeRig();
    auto* crouch = rig.player->AddComponent<sk::CrouchingInput>();
    crouch->characterBehaviour = rig.character;
    crouch->movementBehaviour = rig.movement;

    // Toggle mode: each press flips, holding does nothing per frame.
    Press(*crouch, &sk::CrouchingInput::Crouch);
    Step(3);
    EXPECT_TRUE(rig.movement->crouching);
    Release(*crouch, &sk::CrouchingInput::Crouch);
    Press(*crouch, &sk::CrouchingInput::Crouch);
    EXPECT_FALSE(rig.movement->crouching);
    EXPECT_EQ(rig.movement->crouchToggles, 2);
    EXPECT_TRUE(rig.movement->crouchRequests.empty());
    // The button is let go before the mode changes, so that no held state carries over into hold
    // mode.
    Release(*crouch, &sk::CrouchingInput::Crouch);

    // Hold mode: the button state is asked for every frame.
    crouch->holdToCrouch = true;
    Press(*crouch, &sk::CrouchingInput::Crouch);
    Step(3);
    // Three frames with the button down give exactly three requests for true. The frame after the
    // release asks for false, which stands the player up again.
    EXPECT_EQ(rig.movement->crouchRequests, (std::vector<bool>{true, true, true}));
    Release(*crouch, &sk::CrouchingInput::Crouch);
    Step();
    EXPECT_FALSE(rig.movement->crouching);
    // Still the two from toggle mode: hold mode never goes through the toggle.
    EXPECT_EQ(rig.movement->crouchToggles, 2);
}

TEST_F(InputRelays, RelaysWithMissingReferencesReportAndDoNothing) {
    Rig rig = MakeRig();
    // Each relay gets some references but not all: crouching lacks the movement, the laser switch
    // lacks the inventory, and lowering lacks both the animator and the inventory.
    auto* crouch = rig.player->AddComponent<sk::CrouchingInput>();
    crouch->characterBehaviour = rig.character;
    auto* laser = rig.player->AddComponent<sk::LaserToggleInput>();
    laser->animator = rig.animator;
    auto* lower = rig.player->AddComponent<sk::LowerWeapon>();
    lower->characterBehaviour = rig.character;

    // Capturing starts only after the rig has been built and stepped, so the counts below cover
    // just the two inputs and the two frames.
    engine::LogCapture logs;
    // Started and Performed are two callbacks, hence two reports. The frames that follow add none
    // for crouching, unlike the other two relays, which report as they update.
    Press(*crouch, &sk::CrouchingInput::Crouch);
    Step(2);
    EXPECT_EQ(logs.Count(engine::LogLevel::Error,
                         "You have been warned that: CrouchingInput on \"Player\" has missing references"),
              2)
        << "once per input";
    EXPECT_EQ(logs.Count(engine::LogLevel::Error, "LaserToggleInput on \"Player\" has missing references"), 2)
        << "once per frame";
    EXPECT_EQ(logs.Count(engine::LogLevel::Error, "LowerWeapon on \"Player\" has missing references"), 2);
    EXPECT_EQ(rig.movement->crouchToggles, 0);
}

TEST_F(InputRelays, LaserHidesWhileAimingAndSwitchesOnInput) {
    Rig rig = MakeRig();
    FakeLaser& beam = *rig.lasers[0];
    auto* laser = rig.player->AddComponent<sk::LaserToggleInput>();
    laser->animator = rig.animator;
    laser->inventoryBehaviour = rig.inventory;
    Step();

    Send(*laser, &sk::LaserToggleInput::Input, InputActionPhase::Performed);
    EXPECT_EQ(beam.toggles, 1);

    Press(*rig.character, &Character::OnTryAiming);
    Step(3);
    // Three frames of aiming give a single Hide, so the relay acts when the state changes and not
    // on each frame. The same holds for the one Reapply after the release.
    EXPECT_EQ(beam.hides, 1);
    Release(*rig.character, &Character::OnTryAiming);
    Step(3);
    EXPECT_EQ(beam.reapplies, 1);

    // This laser stays on while running.
    Send(*rig.character, &Character::OnMove, InputActionPhase::Performed, {0, 1},
         engine::InputValueType::Vector2);
    Press(*rig.character, &Character::OnTryRun);
    Step(3);
    // Guards the check below: if the character were not running, an unchanged count would prove
    // nothing.
    ASSERT_TRUE(rig.character->IsRunning());
    EXPECT_EQ(beam.hides, 1);
}

class InteractorTest : public InputRelays {
  protected:
    // Builds a probe without the player rig. It casts from its own transform, which stays at the
    // world origin, and the open mask lets it hit any layer.
    sk::Interactor* MakeInteractor() {
        engine::GameObject* go = engine::GameObject::Create("Interactor");
        auto* interactor = go->AddComponent<sk::Interactor>();
        interactor->interactor = go->transform();
        interactor->mask = engine::LayerMask::Everything();
        return interactor;
    }
};

TEST_F(InteractorTest, TriggersTheInteractableInViewWithItsOwnObject) {
    sk::Interactor* interactor = MakeInteractor();
    engine::GameObject* door = BoxAhead(interactor->transform(), 3, "Door");
    auto* target = door->AddComponent<Door>();
    target->interactionText = "Open";
    Step();
    ASSERT_EQ(interactor->GetInteractable(), target);
    EXPECT_EQ(interactor->GetInteractable()->GetInteractionText(), "Open");
    // The hit result names the collider that was struck, while the interactable is the component
    // found on the same object.
    EXPECT_EQ(interactor->GetHitResult().collider, door->GetComponent<engine::BoxCollider>());

    Send(*interactor, &sk::Interactor::TryInteract, InputActionPhase::Started);
    EXPECT_TRUE(target->actors.empty()) << "only a performed press interacts";
    Send(*interactor, &sk::Interactor::TryInteract, InputActionPhase::Performed);
    // The actor handed over is the object that holds the Interactor, and the single entry shows
    // that the earlier Started phase added nothing.
    EXPECT_EQ(target->actors, std::vector<engine::GameObject*>{interactor->gameObject()});
}

TEST_F(InteractorTest, FindsNothingOnObjectsWithoutAnInteractableOrOutOfReach) {
    sk::Interactor* interactor = MakeInteractor();
    engine::GameObject* wall = BoxAhead(interactor->transform(), 3, "Wall");
    Step();
    EXPECT_NE(interactor->GetHitResult().collider, nullptr) << "the probe hits the wall";
    EXPECT_EQ(interactor->GetInteractable(), nullptr);

    // The two conditions are now swapped: the object has an interactable but lies 8 m away, out of
    // reach. Using the forward vector alone as its position works because the interactor sits at
    // the origin.
    wall->AddComponent<Door>();
    wall->transform()->SetPosition(interactor->transform()->forward() * 8.0f);
    Step();
    EXPECT_EQ(interactor->GetInteractable(), nullptr);
    EXPECT_EQ(interactor->GetHitResult().collider, nullptr);
    // With no target in view a performed press has to be a harmless no-op.
    Send(*interactor, &sk::Interactor::TryInteract, InputActionPhase::Performed);
    EXPECT_TRUE(wall->GetComponent<Door>()->actors.empty());
}

TEST_F(InteractorTest, HitResultNeverPointsAtADestroyedObject) {
    sk::Interactor* interactor = MakeInteractor();
    engine::GameObject* door = BoxAhead(interactor->transform(), 3, "Door");
    door->AddComponent<Door>();
    Step();
    ASSERT_NE(interactor->GetHitResult().collider, nullptr);
    // No frame is stepped after this, so the probe cannot refresh its result. The getters
    // themselves must notice that the stored object is gone and return null.
    engine::DestroyImmediate(door);
    EXPECT_EQ(interactor->GetHitResult().collider, nullptr);
    EXPECT_EQ(interactor->GetHitResult().transform, nullptr);
    EXPECT_EQ(interactor->GetInteractable(), nullptr);
    // There is nothing left to assert; the call passes if it returns without touching the
    // destroyed door.
    Send(*interactor, &sk::Interactor::TryInteract, InputActionPhase::Performed);
}

}  // namespace
}  // namespace kit1test

// Registered outside the namespaces, so the class is named in full.
ENGINE_REGISTER(kit1test::Door, "Kit1Test.Door") {}
