// The procedural view motions: the applier's sum, the feel data's state choice and curve evaluation, and
// what the offset, recoil, sway and jump motions aim their springs at.
#include <memory>
#include <vector>

#include "engine/content/ContentDatabase.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/player/kit/ACurves.h"
#include "game/player/kit/AnimationCurveUtilities.h"
#include "game/player/kit/Feel.h"
#include "game/player/kit/FeelManager.h"
#include "game/player/kit/FeelPreset.h"
#include "game/player/kit/ItemAnimationData.h"
#include "game/player/kit/ItemOffsets.h"
#include "game/player/kit/JumpMotion.h"
#include "game/player/kit/LeaningData.h"
#include "game/player/kit/Loops.h"
#include "game/player/kit/MotionApplier.h"
#include "game/player/kit/OffsetMotion.h"
#include "game/player/kit/RecoilData.h"
#include "game/player/kit/RecoilMotion.h"
#include "game/player/kit/SwayMotion.h"
#include "tests/game/player/kit3/KitRig.h"
#include "tests/support/ContentHelpers.h"

namespace kit3test {

// Offsets by fixed amounts and counts its ticks.
class ConstantMotion : public Motion {
    ENGINE_CLASS(ConstantMotion, Motion)

  public:
    engine::Vector3 location;
    engine::Vector3 euler;
    int ticks = 0;
    // Counting ticks apart from the offsets lets a test tell a motion that ran from one that added
    // to the sum.
    void Tick() override { ++ticks; }
    engine::Vector3 GetLocation() override { return location; }
    engine::Vector3 GetEulerAngles() override { return euler; }
};

}  // namespace kit3test

ENGINE_REGISTER(kit3test::ConstantMotion, "Kit3Test.ConstantMotion") {}

namespace kit3test {
namespace {

using engine::AnimationCurve;
using engine::Vector3;

// The order of the arguments matters: the first curve drives x, the second y and the third z.
std::vector<AnimationCurve> Triple(AnimationCurve x, AnimationCurve y, AnimationCurve z) {
    return {x, y, z};
}

// Compares each component on its own, so a failure shows which axis is off, and what names the
// case.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// Uses motions with fixed output, so each expected value is plain arithmetic: a gives (1, 0, 0) *
// 0.5 = 0.5 on x and 10 * 0.5 = 5 degrees about y, while b adds nothing at alpha 0.
TEST_F(KitRig, ApplierSumsMotionsByAlphaInOverrideAndAddModes) {
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    auto* applier = holder->AddComponent<MotionApplier>();
    auto* a = holder->AddComponent<ConstantMotion>();  // finds the applier on its object
    a->location = {1, 0, 0};
    a->euler = {0, 10, 0};
    a->alpha = 0.5f;
    engine::GameObject* other = engine::GameObject::Create("Other");
    auto* b = other->AddComponent<ConstantMotion>();
    b->motionApplier = applier;
    b->location = {0, 2, 0};
    b->alpha = 0.0f;
    // The reference is set after creation here, so subscribe as the content's reference would have.
    applier->Subscribe(b);

    // Starts away from zero so that override mode has something to replace; if the sum were added
    // instead, x would read 5.5 rather than 0.5.
    holder->transform()->SetLocalPosition({5, 5, 5});
    Frames(1);
    ExpectNear(holder->transform()->localPosition(), {0.5f, 0, 0}, 1e-5f, "override replaces");
    ExpectNear(holder->transform()->localEulerAngles(), {0, 5, 0}, 1e-3f, "override replaces");
    EXPECT_EQ(b->ticks, 1) << "an alpha-0 motion is still ticked";

    applier->applyMode = ApplyMode::Add;
    // Each of the two frames adds the same sum to the pose left by override mode: 0.5 + 2 * 0.5 =
    // 1.5 on x and 5 + 2 * 5 = 15 degrees.
    Frames(2);
    ExpectNear(holder->transform()->localPosition(), {1.5f, 0, 0}, 1e-5f, "add accumulates");
    ExpectNear(holder->transform()->localEulerAngles(), {0, 15, 0}, 1e-3f, "add accumulates");

    // Destroys the object of a motion that is still subscribed, so the applier has to cope with a
    // dead entry. The count for a is then 1 + 2 + 1 = 4 frames.
    engine::DestroyImmediate(other);
    Frames(1);
    EXPECT_EQ(a->ticks, 4) << "a destroyed motion is skipped, the rest still run";
}

// Checks the lookups that need no scene, including their fallbacks: a null animator gives the
// standing state, and an unknown motion type gives no feel at all from the preset but the standing
// item curves from the leaning data.
TEST(FeelData, StateChoiceFeelLookupAndLeaningCurves) {
    auto feel = std::make_unique<Feel>();
    EXPECT_EQ(&feel->GetState(nullptr), &feel->standing);

    auto preset = std::make_unique<FeelPreset>();
    auto camera = std::make_unique<Feel>();
    preset->cameraFeel = camera.get();
    preset->itemFeel = feel.get();
    EXPECT_EQ(preset->GetFeel(MotionType::Camera), camera.get());
    EXPECT_EQ(preset->GetFeel(MotionType::Item), feel.get());
    // The cast makes a value outside the two types checked above, to reach the fallback.
    EXPECT_EQ(preset->GetFeel(static_cast<MotionType>(7)), nullptr);

    LeaningData leaning;
    ACurves itemAiming, itemStanding, cameraAiming, cameraStanding;
    leaning.itemAiming = &itemAiming;
    leaning.itemStanding = &itemStanding;
    leaning.cameraAiming = &cameraAiming;
    leaning.cameraStanding = &cameraStanding;
    struct Row {
        MotionType type;
        bool aiming;
        const ACurves* expected;
    } rows[] = {{MotionType::Item, true, &itemAiming},
                {MotionType::Item, false, &itemStanding},
                {MotionType::Camera, true, &cameraAiming},
                {MotionType::Camera, false, &cameraStanding},
                {static_cast<MotionType>(5), true, &itemStanding}};
    for (const Row& row : rows)
        EXPECT_EQ(leaning.GetCurves(row.type, row.aiming), row.expected)
            << static_cast<int>(row.type) << " " << row.aiming;
}

// Several flags can be set at once, so the rows with overlaps fix the priority: aim with crouching
// gives aiming, and all three together give running.
TEST_F(KitRig, FeelStateFollowsRunningThenAimThenCrouching) {
    Feel feel;
    struct Row {
        bool running, aim, crouching;
        const FeelState* expected;
    } rows[] = {
        {false, false, false, &feel.standing}, {false, false, true, &feel.crouching},
        {false, true, true, &feel.aiming},     {true, true, true, &feel.running},
        {true, false, false, &feel.running},
    };
    for (const Row& row : rows) {
        arms->SetBool("Running", row.running);
        arms->SetBool("Aim", row.aim);
        arms->SetBool("Crouching", row.crouching);
        // Compares addresses, because the states of a fresh Feel could hold equal values and only
        // identity tells which one was chosen.
        EXPECT_EQ(&feel.GetState(arms), row.expected) << row.running << row.aim << row.crouching;
    }
}

// A set counts only with one curve per axis. At time 4 the rising curve gives 4 and the constant
// one 2, hence (4, 2, 4); sets of 0, 2 or 4 curves give zero instead of a partial result.
TEST(CurveSets, OnlyExactlyThreeCurvesEvaluate) {
    const AnimationCurve rising = AnimationCurve::Linear(0, 0, 10, 10);
    std::vector<AnimationCurve> three = Triple(rising, AnimationCurve::Constant(0, 1, 2), rising);
    EXPECT_EQ(AnimationCurveUtilities::EvaluateCurves(three, 4.0f), Vector3(4, 2, 4));
    for (size_t count : {0u, 2u, 4u}) {
        std::vector<AnimationCurve> curves(count, rising);
        EXPECT_EQ(AnimationCurveUtilities::EvaluateCurves(curves, 4.0f), Vector3::zero()) << count;
    }
    EXPECT_EQ(AnimationCurveUtilities::EvaluateCurves(nullptr, 4.0f), Vector3::zero());

    std::vector<int> seen;
    std::vector<int> values{3, 1, 2};
    Loops::ForEach(values, [&seen](int v) { seen.push_back(v); });
    // The cast gives the null a concrete pointer type. The call must add nothing, so seen still
    // holds just the three values of the first call, in their original order.
    Loops::ForEach(static_cast<std::vector<int>*>(nullptr), [&seen](int v) { seen.push_back(v); });
    EXPECT_EQ(seen, (std::vector<int>{3, 1, 2}));
}

// The JSON sets only some fields, so the test covers both sides: the given values arrive, and the
// omitted ones keep their defaults. Stiffness is given without damping, which shows that a partly
// written spring keeps the default for the rest.
TEST(FeelContent, AssetsLoadWithTheirDefaults) {
    testsupport::AddContent("data/feel/recoil.asset.json", R"({"type": "Vellorin.Skelvane.ACurves",
        "rotationMultiplier": 2, "locationSpring": {"stiffness": 300},
        "locationCurves": [[[0, 0], [1, 1]], [[0, 0]], [[0, 0]]]})");
    std::string error;
    auto* curves =
        dynamic_cast<ACurves*>(engine::ContentDatabase::FindAsset("data/feel/recoil.asset.json", error));
    // Has to be a fatal check, since the lines below dereference the pointer; it also covers an
    // asset of the wrong type, for which dynamic_cast gives null.
    ASSERT_NE(curves, nullptr) << error;
    EXPECT_EQ(curves->LocationMultiplier(), 1.0f);
    EXPECT_EQ(curves->RotationMultiplier(), 2.0f);
    EXPECT_EQ(curves->LocationSpring().stiffness, 300.0f);
    EXPECT_EQ(curves->LocationSpring().damping, 15.0f);
    EXPECT_EQ(curves->RotationSpring().mass, 1.0f);
    EXPECT_EQ(curves->RotationSpring().stiffness, 150.0f);
    // The first curve rises from 0 to 1 over one second, so it reads 0.5 half way; the other two
    // have a single key at 0 and stay there.
    EXPECT_EQ(AnimationCurveUtilities::EvaluateCurves(curves->LocationCurves(), 0.5f), Vector3(0.5f, 0, 0));
}

// A view holder with an applier, the player's feel manager and the weapon's feel data.
class MotionRig : public KitRig {
  protected:
    // The base SetUp must run first, because the player and weapon used here come from it. The
    // applier is in place before a test adds a motion to the holder, so the motion can find it
    // there.
    void SetUp() override {
        KitRig::SetUp();
        holder = engine::GameObject::Create("View");
        applier = holder->AddComponent<MotionApplier>();
        feelManager = player->AddComponent<FeelManager>();
        // Camera and item share one Feel, so a test sets up its data once whatever type its motion
        // has.
        preset.cameraFeel = &feel;
        preset.itemFeel = &feel;
        feelManager->preset = &preset;
        itemData = weapon->GetComponent<ItemAnimationData>();
        itemData->itemOffsets = &offsets;
        // Crouching is left without an offset on purpose: the offset test uses it as the stance
        // with no data.
        feel.standing.offset = &stateOffset;
        feel.aiming.offset = &stateOffset;
        feel.running.offset = &stateOffset;
    }

    Vector3 Position() const { return holder->transform()->localPosition(); }
    // 100 frames are 2 s, long enough for the springs to come to rest within the tolerances used
    // below.
    void Settle() { Frames(100); }

    engine::GameObject* holder = nullptr;
    MotionApplier* applier = nullptr;
    FeelManager* feelManager = nullptr;
    ItemAnimationData* itemData = nullptr;
    FeelPreset preset;
    Feel feel;
    FeelStateOffset stateOffset;
    ItemOffsets offsets;
};

TEST_F(MotionRig, OffsetMotionAimsAtTheStanceOffset) {
    auto* motion = holder->AddComponent<OffsetMotion>();
    motion->feelManager = feelManager;
    motion->characterAnimator = arms;
    motion->characterBehaviour = character;
    motion->inventoryBehaviour = inventory;
    offsets.standingLocation = {0.1f, 0, 0};
    offsets.aimingLocation = {0, 0.2f, 0};
    offsets.runningLocation = {0, 0, 0.3f};
    offsets.actionLocation = {1, 0, 0};
    scope->aimingLocation = {0, 0.05f, 0};
    stateOffset.offsetLocation = {0, 0, 0.01f};

    // Each result is the stance's item offset plus the state's 0.01 on z. Aiming also adds the
    // scope's location, 0.2 + 0.05 = 0.25 on y, and the last row adds the action offset by its
    // weight, 0.1 + 0.5 * 1 = 0.6 on x.
    struct Row {
        const char* name;
        bool running, aim;
        float action;
        Vector3 expected;
    } rows[] = {
        {"standing", false, false, 0, {0.1f, 0, 0.01f}},
        {"aiming through the scope", false, true, 0, {0, 0.25f, 0.01f}},
        {"running wins", true, true, 0, {0, 0, 0.31f}},
        {"action offset weighted", false, false, 0.5f, {0.6f, 0, 0.01f}},
    };
    for (const Row& row : rows) {
        arms->SetBool("Running", row.running);
        arms->SetBool("Aim", row.aim);
        arms->SetFloat("Alpha Action Offset", row.action);
        // The rows share one motion, so its springs start from the previous row's pose and need
        // time to travel.
        Settle();
        ExpectNear(Position(), row.expected, 1e-3f, row.name);
    }

    // A stance without offset data silences the motion without error.
    arms->SetBool("Running", false);
    arms->SetBool("Aim", false);
    // The action weight is still 0.5 from the last row, so a zero position shows that the action
    // offset is dropped together with the stance.
    arms->SetBool("Crouching", true);
    Settle();
    ExpectNear(Position(), Vector3::zero(), 1e-6f, "crouching has no offset data");
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0);
}

// The shot count serves as curve time, and the result is scaled by the state's multiplier and then
// by the curves' own. At 10 shots the curve gives 0.1, so standing reaches 0.1 * 1.5 * 2 = 0.3 and
// aiming 0.1 * 0.5 = 0.05.
TEST_F(MotionRig, RecoilReadsTheCurvesAtTheShotCount) {
    auto* motion = holder->AddComponent<RecoilMotion>();
    motion->inventoryBehaviour = inventory;
    motion->characterBehaviour = character;
    motion->motionType = MotionType::Item;
    RecoilData recoil;
    ACurves standing, aiming;
    const AnimationCurve perShot = AnimationCurve::Linear(0, 0, 20, 0.2f);
    standing.locationCurves = Triple(perShot, AnimationCurve(), AnimationCurve());
    standing.locationMultiplier = 2.0f;
    aiming.locationCurves = standing.locationCurves;
    recoil.standingState = &standing;
    recoil.standingStateMultiplier = 1.5f;
    recoil.aimingState = &aiming;
    recoil.aimingStateMultiplier = 0.5f;
    itemData->weaponRecoilData = &recoil;

    character->shotsFired = 10;
    Settle();
    EXPECT_NEAR(Position().x, 0.1f * 1.5f * 2.0f, 1e-4f) << "tenth shot: curve at 10";
    character->aiming = true;
    Settle();
    EXPECT_NEAR(Position().x, 0.1f * 0.5f, 1e-4f);
    // Also brings the targets back to zero for the camera check below, which expects them to stay
    // where they were.
    character->shotsFired = 0;
    Settle();
    EXPECT_NEAR(Position().x, 0.0f, 1e-4f) << "springs back after the burst";

    motion->motionType = MotionType::Camera;  // the weapon carries no camera recoil: targets stay
    character->shotsFired = 10;
    Settle();
    EXPECT_NEAR(Position().x, 0.0f, 1e-4f);
}

TEST_F(MotionRig, SwayFollowsLookAndMovementScaledByTheScope) {
    auto* motion = holder->AddComponent<SwayMotion>();
    motion->feelManager = feelManager;
    motion->characterAnimator = arms;
    motion->inventoryBehaviour = inventory;
    motion->characterBehaviour = character;
    SwayData sway;
    SwayType look, move;
    // Maps -1..1 onto itself, so the multipliers alone set the size of the expected offsets.
    const AnimationCurve same = AnimationCurve::Linear(-1, -1, 1, 1);
    look.horizontal.locationMultiplier = 0.1f;
    look.horizontal.locationCurves = Triple(same, AnimationCurve(), AnimationCurve());
    move.vertical.locationMultiplier = 0.01f;
    move.vertical.locationCurves = Triple(AnimationCurve(), AnimationCurve(), same);
    sway.look = &look;
    sway.movement = &move;
    feel.standing.swayData = &sway;

    // Look x goes through the horizontal curves to x, 1 * 0.1, and movement y through the vertical
    // ones to z, 1 * 0.01. Separate axes keep the two sources apart in one check.
    character->lookInput = {3, 0};  // longer than 1: limited to 1
    character->movementInput = {0, 1};
    Settle();
    ExpectNear(Position(), {0.1f, 0, 0.01f}, 1e-4f, "look right, walk forward");
    scope->swayMultiplier = 2.0f;
    Settle();
    ExpectNear(Position(), {0.2f, 0, 0.02f}, 1e-4f, "the scope doubles it");
}

// The number of keys, not their times, gives the jump's length in seconds. The jumping curves hold
// 1 and the falling ones start at -1 and drop by 1 each second, so the sign of x shows which set
// is in use.
TEST_F(MotionRig, JumpSwitchesToFallingCurvesAfterTheJumpingKeyCount) {
    auto* movement = player->AddComponent<TestMovement>();
    auto* motion = holder->AddComponent<JumpMotion>();
    motion->feelManager = feelManager;
    motion->movementBehaviour = movement;
    motion->characterAnimator = arms;
    ACurves jumping, falling;
    // Three keys: the jump part lasts 3 s whatever the keys' times.
    jumping.locationCurves = Triple(AnimationCurve({{0, 1}, {0.1f, 1}, {0.2f, 1}}), {}, {});
    falling.locationCurves = Triple(AnimationCurve::Linear(0, -1, 10, -11), {}, {});
    feel.standing.jumpingCurves = &jumping;
    feel.standing.fallingCurves = &falling;

    movement->grounded = false;
    movement->jumping = true;
    movement->lastJumpTime = static_cast<float>(engine::Time::time());
    Frames(100);  // 2 s into the jump
    EXPECT_NEAR(Position().x, 1.0f, 1e-3f) << "still on the jumping curves";
    // The spring trails a target moving at 1 m/s by damping / stiffness = 0.1 m.
    Frames(100);  // 4 s: 1 s into the fall
    // Falling time is 4 - 3 = 1 s, where the curve reads -2; the spring's lag leaves the view 0.1
    // above that.
    EXPECT_NEAR(Position().x, -2.0f + 0.1f, 0.02f);

    movement->jumping = false;  // walked off an edge: falling curves from leaving the ground
    // Restarts the clock. Without a jump the three seconds are not taken off, so 2 s later the
    // curve is read at 2 and gives -3.
    movement->lastJumpTime = static_cast<float>(engine::Time::time());
    Frames(100);
    EXPECT_NEAR(Position().x, -3.0f + 0.1f, 0.02f);

    // Landing takes the target back to zero, although the clock goes on running.
    movement->grounded = true;
    Frames(100);
    EXPECT_NEAR(Position().x, 0.0f, 1e-3f);
}

TEST_F(MotionRig, MissingReferencesAreReportedEveryFrameAndTheViewHolds) {
    holder->AddComponent<OffsetMotion>();
    holder->AddComponent<RecoilMotion>();
    holder->AddComponent<JumpMotion>();
    // The height of 1 shows that the applier still runs: it overrides the position with a sum of
    // zero, even though the motions lack their references.
    holder->transform()->SetLocalPosition({0, 1, 0});
    Frames(2);
    for (const char* name :
         {"OffsetMotion on \"View\"", "RecoilMotion on \"View\"", "JumpMotion on \"View\""})
        EXPECT_EQ(logs.Count(engine::LogLevel::Error, name), 2) << name;
    ExpectNear(Position(), Vector3::zero(), 1e-6f, "absent settings: no spring moves");
}

}  // namespace
}  // namespace kit3test
