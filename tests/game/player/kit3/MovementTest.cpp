// The kit movement on a capsule controller over a floor: speeds per stance, ground blending, the jump's
// two gravities, falling off a ledge, the jetpack and its fuel, crouching under a ceiling and pushing
// bodies.
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/kit/GameModeService.h"
#include "game/player/kit/IGameModeService.h"
#include "game/player/kit/Movement.h"
#include "game/player/kit/ServiceLocator.h"
#include "tests/game/player/kit3/KitRig.h"

namespace kit3test {
namespace {

using engine::Vector2;
using engine::Vector3;

// The expected values below are rates multiplied by this step, so it must equal the length of one
// Frames(1). At 20 m/s² a fall gains 20 * 0.02 = 0.4 m/s a frame.
constexpr float kDt = 0.02f;
constexpr int kBlockingLayer = 9;

// Gives each test a player that already stands on the floor, with the jetpack's listeners
// recording into shared state. Tests steer it through the character's input fields and the
// movement's own fields, step frames, then read back velocity, flags and events.
class MovementRig : public KitRig {
  protected:
    void SetUp() override {
        KitRig::SetUp();
        Floor();
        movement = player->AddComponent<Movement>();
        controller = player->GetComponent<engine::CharacterController>();
        // Start and stop go into one list, so a test can check their order as well as how often
        // each was raised.
        movement->OnStartedUsingJetpack.AddListener([this] { events.push_back("start"); });
        movement->OnStoppedUsingJetpack.AddListener([this] { events.push_back("stop"); });
        movement->OnJetpackFuelUpdated.AddListener([this] { ++fuelEvents; });
        // The default gravity is gentle: settling the last centimetres onto the floor takes a few frames.
        // One more frame lets the landing pass, which would otherwise cancel a jump asked for right now.
        for (int i = 0; i < 60 && !movement->IsGrounded(); ++i)
            Frames(1);
        Frames(1);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs from a
        // player that is still falling.
        ASSERT_TRUE(movement->IsGrounded());
    }

    // Snappy jump values so a jump lasts about a second: 6.32 m/s up, 10 m/s² rising, 20 m/s² falling.
    void QuickJumpSettings() {
        // The take-off speed is sqrt(2 * jumpForce * jumpGravity), which makes jumpForce the
        // height of the jump: 6.32² / (2 * 10) = 2 m. Rising takes about 0.63 s and falling about
        // 0.45 s, so the 80 frames (1.6 s) that tests wait outlast a whole jump.
        movement->jumpForce = 2.0f;
        movement->jumpGravity = 10.0f;
        movement->gravity = 20.0f;
    }

    float VerticalSpeed() const { return movement->GetVelocity().y; }
    Vector3 Position() const { return player->transform()->position(); }

    Movement* movement = nullptr;
    engine::CharacterController* controller = nullptr;
    std::vector<std::string> events;
    // Counts from SetUp onwards, so a test that checks a number sets it to zero first.
    int fuelEvents = 0;
};

// The rows imply base speeds of 4 m/s walking, 6.8 running, 3.5 crouching and 3.2 aiming. The
// direction multipliers act on walking alone: crouching backwards with 0.5 still gives 3.5. The
// weapon's factor scales the result, 4 * 0.5 = 2.
TEST_F(MovementRig, GroundSpeedFollowsStanceInputAndWeapon) {
    struct Row {
        const char* name;
        Vector2 input;
        bool running, aiming, crouching;
        float forward, sideways, backwards;  // walking multipliers
        float weaponFactor;
        float yaw;
        // Input is local to the player while this is in world axes, so at yaw 90 forward input
        // gives +x. The diagonal row is 4 * 0.7071 = 2.8284 on each axis.
        Vector3 expected;  // world velocity, m/s
    } rows[] = {
        {"walk forward", {0, 1}, false, false, false, 1, 1, 1, 1, 0, {0, 0, 4}},
        {"diagonal is normalised", {1, 1}, false, false, false, 1, 1, 1, 1, 0, {2.8284f, 0, 2.8284f}},
        {"backwards multiplier", {0, -1}, false, false, false, 1, 1, 0.5f, 1, 0, {0, 0, -2}},
        {"sideways multiplier", {1, 0}, false, false, false, 1, 0.5f, 1, 1, 0, {2, 0, 0}},
        {"forward multiplier", {0, 1}, false, false, false, 1.5f, 1, 1, 1, 0, {0, 0, 6}},
        {"running ignores multipliers", {0, 1}, true, false, false, 0.5f, 1, 1, 1, 0, {0, 0, 6.8f}},
        {"running wins over aiming", {0, 1}, true, true, false, 1, 1, 1, 1, 0, {0, 0, 6.8f}},
        {"crouching wins over aiming", {0, -1}, false, true, true, 1, 1, 0.5f, 1, 0, {0, 0, -3.5f}},
        {"aiming", {-1, 0}, false, true, false, 1, 0.5f, 1, 1, 0, {-3.2f, 0, 0}},
        {"weapon slows the player", {0, 1}, false, false, false, 1, 1, 1, 0.5f, 0, {0, 0, 2}},
        {"input turns with the player", {0, 1}, false, false, false, 1, 1, 1, 1, 90, {4, 0, 0}},
    };
    // All rows drive the same player, so each one sets every input again; a value left out would
    // leak in from the row before. The player also walks on from where the last row stopped, more
    // than 30 m along z in total, and the floor has to reach that far.
    for (const Row& row : rows) {
        player->transform()->SetRotation(engine::Quaternion::Euler(0, row.yaw, 0));
        character->movementInput = row.input;
        character->running = row.running;
        character->aiming = row.aiming;
        movement->Crouch(row.crouching);
        movement->walkingMultiplierForward = row.forward;
        movement->walkingMultiplierSideways = row.sideways;
        movement->walkingMultiplierBackwards = row.backwards;
        weapon->movementSpeedMultiplier = row.weaponFactor;
        // Blending closes at least 18% of the gap a frame, so after 80 frames about 0.82^80, or a
        // ten-millionth, of it is left, far inside the 0.02 tolerance.
        Frames(80);
        const Vector3 v = movement->GetVelocity();
        EXPECT_NEAR(v.x, row.expected.x, 0.02f) << row.name;
        EXPECT_NEAR(v.z, row.expected.z, 0.02f) << row.name;
        EXPECT_TRUE(movement->IsGrounded()) << row.name;
    }
}

TEST_F(MovementRig, GroundSpeedBlendsByRatePerFrame) {
    // Accelerating closes 9 * 0.02 = 18% of the gap a frame; decelerating 11 * 0.02 = 22%.
    character->movementInput = {0, 1};
    Frames(1);
    EXPECT_NEAR(movement->GetVelocity().z, 4 * 0.18f, 1e-3f);
    Frames(1);
    // The second frame closes 18% of what remains, not of the full speed: 0.72 + 0.18 * 3.28 =
    // 1.3104, the same as 4 * (1 - 0.82²).
    EXPECT_NEAR(movement->GetVelocity().z, 4 * (1 - 0.82f * 0.82f), 1e-3f);
    character->movementInput = {};
    Frames(1);
    // With no input the target is zero and the slower-down rate applies: 1.3104 * 0.78 = 1.0221.
    EXPECT_NEAR(movement->GetVelocity().z, 4 * (1 - 0.82f * 0.82f) * 0.78f, 1e-3f);
}

TEST_F(MovementRig, JumpRisesUnderJumpGravityAndFallsUnderGravity) {
    QuickJumpSettings();
    movement->Jump();
    // The flag and the time stamp are set inside Jump itself; the upward speed shows only after
    // the next frame.
    EXPECT_TRUE(movement->IsJumping());
    EXPECT_FLOAT_EQ(movement->GetLastJumpTime(), static_cast<float>(engine::Time::time()));
    Frames(1);
    // The first frame carries the full take-off speed of 6.3246 m/s, with no gravity taken off
    // yet.
    EXPECT_NEAR(VerticalSpeed(), std::sqrt(2.0f * 2.0f * 10.0f), 1e-3f);

    float previous = VerticalSpeed();
    int rising = 0;
    int falling = 0;
    // The frame limit keeps the loop finite if the player never lands.
    while (!movement->IsGrounded() && rising + falling < 200) {
        Frames(1);
        // The landing frame is left out because contact with the floor, not gravity, decides its
        // speed.
        if (movement->IsGrounded()) break;
        const float now = VerticalSpeed();
        // The speed at the start of a frame picks the gravity: 0.2 m/s is lost while it is zero or
        // more, 0.4 after that. From 6.3246 the 32nd drop reaches -0.0754, and the next frame is
        // the first to lose 0.4.
        const float expectedDrop = (previous >= 0 ? 10.0f : 20.0f) * kDt;
        ASSERT_NEAR(previous - now, expectedDrop, 1e-3f) << "at vertical speed " << previous;
        (previous >= 0 ? rising : falling)++;
        previous = now;
    }
    // Both branches must have been exercised; about 32 rising and 22 falling frames are expected,
    // so the limits leave room.
    EXPECT_GT(rising, 20);
    EXPECT_GT(falling, 10);
    // The landing is handled in the frame after contact, which clears the jump flag and sets the
    // time back to exactly zero.
    Frames(1);
    EXPECT_TRUE(movement->IsGrounded());
    EXPECT_FALSE(movement->IsJumping());
    EXPECT_EQ(movement->GetLastJumpTime(), 0.0f);
}

TEST_F(MovementRig, DefaultJumpSpeedIsTheSquareRootOfTwoHundred) {
    movement->Jump();
    Frames(1);
    // 14.142² = 200, so by the same formula the default jumpForce times jumpGravity must come to
    // 100.
    EXPECT_NEAR(VerticalSpeed(), 14.142f, 1e-2f);
}

TEST_F(MovementRig, JumpIsRefusedInTheAirAndWhileCrouchedWhenNotAllowed) {
    movement->canJumpWhileCrouching = false;
    movement->Crouch(true);
    movement->Jump();
    // An accepted jump would set this flag at once, so no frame is needed to see the refusal.
    EXPECT_FALSE(movement->IsJumping());
    movement->Crouch(false);

    QuickJumpSettings();
    movement->Jump();
    Frames(3);
    const float time = movement->GetLastJumpTime();
    const float speed = VerticalSpeed();
    movement->Jump();
    // Three frames in, the speed is 6.32 - 2 * 0.2 = 5.92. A second jump would put it back to
    // 6.32, while a refused one lets it drop to 5.72.
    Frames(1);
    EXPECT_LT(VerticalSpeed(), speed) << "a second jump in the air adds nothing";
    EXPECT_EQ(movement->GetLastJumpTime(), time);
}

TEST_F(MovementRig, WalkingOffALedgeFallsFromRestNotFromTheLandingSpeed) {
    // A raised platform ending at z = 4 over a deep floor: land a jump on it, then walk off its edge.
    Box("Platform", {0, 10.0f - 0.5f, 0}, {8, 1, 8});
    // The box is centred at 9.5 and 1 m high, so its top is at 10 and the player starts 0.08 m
    // above it.
    player->transform()->SetPosition({0, 10.08f, 0});
    QuickJumpSettings();
    Frames(3);
    ASSERT_TRUE(movement->IsGrounded());
    // This jump leaves a landing speed behind: falling 2 m at 20 m/s² ends near 8.9 m/s. If that
    // were kept while grounded, the later fall would start at about -9 instead of -0.2.
    movement->Jump();
    Frames(80);
    ASSERT_TRUE(movement->IsGrounded());
    ASSERT_FALSE(movement->IsJumping());

    character->movementInput = {0, 1};
    int frames = 0;
    // The edge is 4 m away at 4 m/s, so a little over a second of walking is enough; the limit of
    // 200 frames is 4 s.
    while (movement->IsGrounded() && frames++ < 200)
        Frames(1);
    ASSERT_FALSE(movement->IsGrounded());
    Frames(1);  // the first step that starts in the air
    // A fall from vertical speed 0 begins with jumpGravity, since a speed of zero still counts as
    // rising: -10 * 0.02 = -0.2.
    EXPECT_NEAR(VerticalSpeed(), -10.0f * kDt, 0.05f) << "the fall starts from vertical speed 0";
    // Landing had set the time to 0, so a positive value can only come from walking off the edge.
    EXPECT_GT(movement->GetLastJumpTime(), 0.0f) << "leaving the ground is stamped";
}

TEST_F(MovementRig, JetpackLiftsAtStartSpeedThenLosesJetpackGravity) {
    QuickJumpSettings();
    movement->Jump();
    Frames(2);
    // Only fuel events from the jetpack's own frames are to be counted below.
    fuelEvents = 0;
    movement->StartUsingJetpack();
    EXPECT_EQ(events, (std::vector<std::string>{"start"}));
    Frames(1);
    // Starting replaces the jump's speed of about 6.1 m/s with 2 rather than adding to it. Each
    // frame then takes off 1.1 * 0.02 = 0.022, giving 1.978 and 1.956.
    EXPECT_NEAR(VerticalSpeed(), 2.0f - 1.1f * kDt, 1e-3f);
    Frames(1);
    EXPECT_NEAR(VerticalSpeed(), 2.0f - 2 * 1.1f * kDt, 1e-3f);
    // The default drain is 1 unit per second, so two frames use 0.04 and leave 99.96.
    EXPECT_NEAR(movement->GetJetpackFuelLeft(), 100.0f - 2 * kDt, 1e-4f);
    EXPECT_EQ(fuelEvents, 2);

    movement->StartUsingJetpack();
    movement->StopUsingJetpack();
    movement->StopUsingJetpack();
    EXPECT_EQ(events, (std::vector<std::string>{"start", "stop"})) << "repeats are ignored";
}

TEST_F(MovementRig, JetpackFuelRunsOutBelowZeroAndRefillsWithinLimits) {
    QuickJumpSettings();
    // Removing more than the tank holds stops at 0, which makes the next line leave exactly 0.05.
    movement->AddJetpackFuel(-1000.0f);
    movement->AddJetpackFuel(0.05f);
    movement->Jump();
    Frames(2);
    movement->StartUsingJetpack();
    // The third frame still starts with 0.01 in the tank, so it burns a full 0.02. The result is
    // not limited to 0, and the jetpack stops itself.
    Frames(3);  // 0.05 -> 0.03 -> 0.01 -> -0.01
    EXPECT_EQ(events, (std::vector<std::string>{"start", "stop"}));
    EXPECT_FALSE(movement->IsUsingJetpack());
    EXPECT_NEAR(movement->GetJetpackFuelLeft(), -0.01f, 1e-4f);

    struct Row {
        float add;
        float expected;
    } rows[] = {{0.5f, 0.49f}, {-2.0f, 0.0f}, {1000.0f, 100.0f}};
    // The rows build on each other: -0.01 + 0.5 = 0.49, then 0.49 - 2 is raised to 0, then 1000 is
    // cut to the maximum of 100. Only adding fuel applies these limits, burning does not.
    for (const Row& row : rows) {
        movement->AddJetpackFuel(row.add);
        EXPECT_NEAR(movement->GetJetpackFuelLeft(), row.expected, 1e-4f) << row.add;
    }
    EXPECT_FALSE(movement->IsUsingJetpack()) << "fuel alone does not restart the jetpack";
}

// The start is announced before the fuel is checked, so listeners get a matching pair even when
// the jetpack cannot run. No frame passes between the two events.
TEST_F(MovementRig, EmptyJetpackAnnouncesStartAndStopInOneCall) {
    movement->AddJetpackFuel(-1000.0f);
    movement->StartUsingJetpack();
    EXPECT_EQ(events, (std::vector<std::string>{"start", "stop"}));
    EXPECT_FALSE(movement->IsUsingJetpack());
}

TEST_F(MovementRig, InfiniteJetpackNeverDrainsButStillReportsFuel) {
    // A drain of zero is what makes the jetpack infinite; there is no separate switch.
    movement->jetpackFuelPerSecond = 0.0f;
    EXPECT_TRUE(movement->GetJetpackInfinite());
    movement->StartUsingJetpack();
    fuelEvents = 0;
    Frames(50);
    // Nothing is ever subtracted, so an exact comparison holds after 50 frames.
    EXPECT_EQ(movement->GetJetpackFuelLeft(), 100.0f);
    EXPECT_EQ(fuelEvents, 50);
    EXPECT_TRUE(movement->IsUsingJetpack());
}

// Does without the rig because the fuel fields and the listener must be in place before the
// component starts.
TEST(MovementFuelOnStart, IsLimitedToTheTankAndAnnouncedOnce) {
    struct Row {
        float onStart, max, expected;
    } rows[] = {{150, 100, 100}, {-5, 100, 0}, {40, 100, 40}};
    for (const Row& row : rows) {
        engine::GameObject* go = engine::GameObject::Create("Player");
        // Keeping the object inactive delays the start-up until the fields are set; otherwise it
        // would run with the default fuel.
        go->SetActive(false);
        go->AddComponent<engine::CharacterController>();
        auto* m = go->AddComponent<Movement>();
        m->jetpackFuelOnStart = row.onStart;
        m->jetpackMaxFuel = row.max;
        int announced = 0;
        m->OnJetpackFuelUpdated.AddListener([&announced] { ++announced; });
        ServiceLocator::Initialize();
        ServiceLocator::Current().Register<IGameModeService>(std::make_unique<GameModeService>());
        go->SetActive(true);
        // One frame would be enough for the announcement; the others would show a repeated one.
        engine::Engine::Steps(3);
        EXPECT_EQ(m->GetJetpackFuelLeft(), row.expected) << row.onStart;
        EXPECT_EQ(announced, 1) << row.onStart;
        engine::DestroyImmediate(go);
    }
}

TEST_F(MovementRig, CrouchSetsTheCapsuleAndCanCrouchFollowsTheRules) {
    movement->Crouch(true);
    EXPECT_TRUE(movement->IsCrouching());
    EXPECT_EQ(controller->height(), 1.0f);
    // The centre is half the height in both stances, so the capsule's bottom stays at 0 and the
    // feet do not leave the floor.
    EXPECT_EQ(controller->center(), Vector3(0, 0.5f, 0));
    movement->Crouch(false);
    EXPECT_EQ(controller->height(), 2.0f);
    EXPECT_EQ(controller->center(), Vector3(0, 1.0f, 0));

    QuickJumpSettings();
    struct Row {
        const char* name;
        bool canCrouch, whileFalling, airborne;
        // The expected answers of CanCrouch(true) and CanCrouch(false).
        bool down, up;
    } rows[] = {
        {"grounded", true, false, false, true, true},
        {"crouching switched off", false, true, false, false, false},
        {"airborne", true, false, true, false, false},
        {"airborne, allowed while falling", true, true, true, true, true},
    };
    for (const Row& row : rows) {
        movement->canCrouch = row.canCrouch;
        movement->canCrouchWhileFalling = row.whileFalling;
        // Three frames after the jump the player is well off the floor, and both questions are
        // asked there.
        if (row.airborne) {
            movement->Jump();
            Frames(3);
        }
        EXPECT_EQ(movement->CanCrouch(true), row.down) << row.name;
        EXPECT_EQ(movement->CanCrouch(false), row.up) << row.name;
        // 1.6 s outlasts the jump of about 1.1 s, so the next row starts grounded and its jump is
        // accepted.
        Frames(80);
    }
}

TEST_F(MovementRig, StandingUpWaitsForHeadRoomAndIsNotCancelledByALaterCrouch) {
    movement->crouchOverlapsMask = engine::LayerMask::Of(kBlockingLayer);
    // The underside at 1.8 m clears the crouched capsule of 1 m but cuts into the standing one of
    // 2 m.
    engine::GameObject* ceiling = Box("Ceiling", {0, 2.0f, 0}, {4, 0.4f, 4});  // 1.8 .. 2.2 m
    engine::GameObject* ignored = Box("Sign", {0, 2.6f, 0}, {4, 0.2f, 4});     // not in the mask
    ceiling->SetLayer(kBlockingLayer);
    Frames(1);

    movement->TryToggleCrouch();
    EXPECT_TRUE(movement->IsCrouching());
    EXPECT_FALSE(movement->CanCrouch(false));
    // The request cannot be met yet, but it is remembered and tried again in later frames.
    movement->TryCrouch(false);
    Frames(10);
    EXPECT_TRUE(movement->IsCrouching()) << "no head room yet";
    // Asking to crouch while already crouched must leave the pending stand-up in place; the check
    // after the ceiling is gone depends on it.
    movement->TryCrouch(true);
    EXPECT_TRUE(movement->IsCrouching());

    engine::DestroyImmediate(ceiling);
    Frames(2);
    EXPECT_FALSE(movement->IsCrouching()) << "the pending stand-up went through";
    EXPECT_EQ(controller->height(), 2.0f);
    (void)ignored;
}

TEST_F(MovementRig, CeilingEndsAJump) {
    Box("Ceiling", {0, 2.6f, 0}, {4, 0.4f, 4});  // 0.3 m above the head
    movement->Jump();
    // The default jump leaves at 14.14 m/s, about 0.28 m a frame, so the gap is used up within the
    // first few frames and the upward speed must be gone by the sixth.
    Frames(6);
    EXPECT_LE(VerticalSpeed(), 0.01f);
    EXPECT_LT(Position().y, 0.5f);
}

TEST_F(MovementRig, WalkingIntoACratePushesItOnlyWithAPushForce) {
    for (const float push : {0.0f, 20.0f}) {
        // The first round ends further along z, so both rounds are put back to the same start,
        // with a new crate whose near face is at 1.5 m.
        player->transform()->SetPosition({0, 0.08f, 0});
        engine::GameObject* crate = Box("Crate", {0, 0.5f, 2.0f}, {1, 1, 1});
        auto* body = crate->AddComponent<engine::Rigidbody>();
        body->SetMass(1.0f);
        movement->rigidbodyPushForce = push;
        character->movementInput = {0, 1};
        // 1.2 s at 4 m/s is enough to reach the crate and keep walking against it.
        Frames(60);
        character->movementInput = {};
        if (push == 0.0f)
            EXPECT_NEAR(crate->transform()->position().z, 2.0f, 0.05f)
                << "the controller alone pushes nothing";
        else
            EXPECT_GT(crate->transform()->position().z, 2.5f) << "pushed along the walk";
        engine::DestroyImmediate(crate);
        // Without input the walking speed shrinks by 22% a frame, so it has died away before the
        // next round begins.
        Frames(40);
    }
}

TEST(MovementWithoutController, ReportsMissingReferencesEveryFrame) {
    engine::LogCapture logs;
    ServiceLocator::Initialize();
    ServiceLocator::Current().Register<IGameModeService>(std::make_unique<GameModeService>());
    // No CharacterController is added, which is the missing reference.
    engine::GameObject::Create("Broken")->AddComponent<Movement>();
    engine::Engine::Steps(3);
    // One error for each of the three steps: the check is repeated every frame instead of being
    // reported once.
    EXPECT_EQ(logs.Count(engine::LogLevel::Error, "Movement on \"Broken\" has missing references"), 3);
}

}  // namespace
}  // namespace kit3test
