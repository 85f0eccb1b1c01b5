// The character's per-frame animator parameters and the two cameras' fields of view.

#include <cmath>

#include "engine/core/Instantiate.h"
#include "tests/game/player/kit1/Kit1Fixture.h"

namespace kit1test {
namespace {

using engine::InputActionPhase;
using engine::Vector2;
using sk::Character;

class CharacterView : public Kit1Test {
  protected:
    // Sends the Performed phase only. The Vector2 value type has to be passed explicitly, because
    // the fixture's Send defaults to a button action, and the character is meant to receive a
    // vector one here.
    static void Move(Rig& rig, Vector2 input) {
        Send(*rig.character, &Character::OnMove, InputActionPhase::Performed, input,
             engine::InputValueType::Vector2);
    }
};

TEST_F(CharacterView, FieldsOfViewForStandingAimingAndRunning) {
    // The weapon's aim factors are 0.9 (world) and 0.7 (weapon).
    struct Case {
        const char* name;
        bool aim;
        bool run;
        float world;
        float weapon;
    };
    // Standing gives the base views of 100 and 55. Aiming scales both by the weapon's factors: 100
    // * 0.9 = 90 and 55 * 0.7 = 38.5. Running widens only the world camera by 5 %, to 105, and
    // leaves the weapon camera at 55.
    const Case cases[] = {
        {"standing", false, false, 100.0f, 55.0f},
        {"fully aimed", true, false, 90.0f, 38.5f},
        {"full run", false, true, 105.0f, 55.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig = MakeRig();
        // Each row holds forward input, the standing one included, so that row also shows that
        // moving without running changes neither view.
        Move(rig, {0, 1});
        if (c.aim) Press(*rig.character, &Character::OnTryAiming);
        if (c.run) Press(*rig.character, &Character::OnTryRun);
        // Both views approach their targets gradually; four seconds is long enough for the rest of
        // the gap to fall under the 0.01 tolerance.
        StepSeconds(4);
        EXPECT_NEAR(rig.world->fieldOfView, c.world, 0.01f);
        EXPECT_NEAR(rig.depth->fieldOfView, c.weapon, 0.01f);
        // Destroys this row's rig, so the pointers in `rig` must not be used after this call.
        Reset();
    }
}

TEST_F(CharacterView, RunningWidensTheViewAtTheInterpolationSpeed) {
    Rig rig = MakeRig();
    Move(rig, {0, 1});
    Step(5);
    Press(*rig.character, &Character::OnTryRun);
    Step(15);
    // Each frame closes 20 % of the gap: 1 - 0.8^15 of the way after 15 frames.
    const float blend = 1.0f - std::pow(0.8f, 15.0f);
    // 0.8^15 is about 0.035, so blend is about 0.965 and the expected view about 104.82. The check
    // below then rules out a view that jumps straight to 105.
    EXPECT_NEAR(rig.world->fieldOfView, 100.0f * (1.0f + 0.05f * blend), 0.01f);
    EXPECT_LT(rig.world->fieldOfView, 105.0f);
}

TEST_F(CharacterView, ReleasingAimFollowsTheDampedAimingParameter) {
    Rig rig = MakeRig();
    Press(*rig.character, &Character::OnTryAiming);
    StepSeconds(4);
    ASSERT_NEAR(rig.world->fieldOfView, 90.0f, 0.01f);

    Release(*rig.character, &Character::OnTryAiming);
    float previous = rig.world->fieldOfView;
    for (int frame = 0; frame < 10; ++frame) {
        Step();
        const float aimed = rig.animator->GetFloat("Aiming");
        EXPECT_GT(aimed, 0.0f) << "frame " << frame;
        // Both views are tied to the same damped parameter: at Aiming = 0.5 the world camera
        // stands at 95 and the weapon camera at 46.75. Reading the parameter back each frame keeps
        // the test independent of the damping curve.
        EXPECT_NEAR(rig.world->fieldOfView, 100.0f - 10.0f * aimed, 0.01f);
        EXPECT_NEAR(rig.depth->fieldOfView, 55.0f - 16.5f * aimed, 0.01f);
        EXPECT_GT(rig.world->fieldOfView, previous) << "frame " << frame;
        previous = rig.world->fieldOfView;
    }
    EXPECT_LT(rig.world->fieldOfView, 99.0f) << "no snap back after 1/6 s";
}

TEST_F(CharacterView, MovementInputDrivesTheLocomotionParameters) {
    struct Case {
        Vector2 input;
        float movement;
        float leaningForward;
    };
    // The expected Movement is the sum of the absolute axes capped at 1, not the vector's length:
    // {0.3, 0.4} gives 0.7 rather than 0.5, and {1, 1} gives 1. Leaning Forward takes the forward
    // part only, so moving back gives 0.
    const Case cases[] = {
        {{1, 1}, 1.0f, 1.0f},
        {{0, -1}, 1.0f, 0.0f},
        {{0.3f, 0.4f}, 0.7f, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "input " << c.input.x << ", " << c.input.y);
        Rig rig = MakeRig();
        Move(rig, c.input);
        // Turning is expected to be the size of the horizontal look input without its sign, so -3
        // reads as 3 and the vertical 1 plays no part.
        Send(*rig.character, &Character::OnLook, InputActionPhase::Performed, {-3, 1},
             engine::InputValueType::Vector2);
        StepSeconds(4);
        EXPECT_NEAR(rig.animator->GetFloat("Movement"), c.movement, 0.001f);
        EXPECT_NEAR(rig.animator->GetFloat("Leaning Forward"), c.leaningForward, 0.001f);
        EXPECT_NEAR(rig.animator->GetFloat("Horizontal"), c.input.x, 0.001f);
        EXPECT_NEAR(rig.animator->GetFloat("Vertical"), c.input.y, 0.001f);
        EXPECT_NEAR(rig.animator->GetFloat("Turning"), 3.0f, 0.001f);
        Reset();
    }
}

TEST_F(CharacterView, MovementStateReachesTheAnimator) {
    Rig rig = MakeRig(1, [](Rig& r) { r.character->aimingSpeedMultiplier = 1.5f; });
    rig.movement->crouching = true;
    rig.movement->grounded = false;
    StepSeconds(3);
    EXPECT_TRUE(rig.animator->GetBool("Crouching"));
    // Being off the ground brings the general play rate to 0, while the sideways and backwards
    // rates keep their own values.
    EXPECT_NEAR(rig.animator->GetFloat("Play Rate Locomotion"), 0.0f, 0.001f);
    EXPECT_NEAR(rig.animator->GetFloat("Play Rate Locomotion Sideways"), 0.8f, 0.001f);
    EXPECT_NEAR(rig.animator->GetFloat("Play Rate Locomotion Backwards"), 0.6f, 0.001f);
    EXPECT_FLOAT_EQ(rig.animator->GetFloat("Aiming Speed Multiplier"), 1.5f);

    rig.movement->crouching = false;
    rig.movement->grounded = true;
    Press(*rig.character, &Character::OnTryAiming);
    StepSeconds(3);
    EXPECT_FALSE(rig.animator->GetBool("Crouching"));
    EXPECT_TRUE(rig.animator->GetBool("Aim"));
    EXPECT_NEAR(rig.animator->GetFloat("Play Rate Locomotion"), 1.0f, 0.001f);
}

TEST_F(CharacterView, FullMagazineEndsAnInterruptedReload) {
    Rig rig = MakeRig(1, [](Rig& r) { r.weapons[0]->ammunition = 5; });
    FakeWeapon& weapon = *rig.weapons[0];
    Press(*rig.character, &Character::OnTryPlayReload);
    // Nothing else in the test sets the weapon's own flag, so it is raised by hand to show that
    // both animators get cleared.
    weapon.animator->SetBool("Reloading", true);
    Step(5);
    EXPECT_TRUE(rig.animator->GetBool("Reloading")) << "still short of rounds";

    // The rounds are filled in directly, without a reload finishing, so only the per-frame check
    // of the magazine can end the reload.
    weapon.ammunition = weapon.capacity;
    Step();
    EXPECT_FALSE(rig.animator->GetBool("Reloading"));
    EXPECT_FALSE(weapon.animator->GetBool("Reloading"));
}

TEST_F(CharacterView, WithoutAWeaponTheParametersAndViewKeepTheirValues) {
    Rig rig = MakeRig();
    Press(*rig.character, &Character::OnTryAiming);
    StepSeconds(2);
    ASSERT_TRUE(rig.animator->GetBool("Aim"));

    engine::DestroyImmediate(rig.weapons[0]->gameObject());
    // Neither standing nor aiming yields 77, so any write to the view in the following frames
    // would show.
    rig.world->fieldOfView = 77;
    Release(*rig.character, &Character::OnTryAiming);
    Step(10);
    EXPECT_FLOAT_EQ(rig.world->fieldOfView, 77.0f);
    // The button was released after the weapon went, yet Aim stays true: the parameters are
    // frozen, not reset.
    EXPECT_TRUE(rig.animator->GetBool("Aim"));
}

}  // namespace
}  // namespace kit1test
