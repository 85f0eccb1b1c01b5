// The capsule character controller on a floor whose top is at y = 0. The default controller is 2 m
// tall with radius 0.5, centre 1 m above its position, step offset 0.3, slope limit 45 degrees and
// skin width 0.08, so on flat ground it stands 0.08 m up.
#include <cmath>

#include "tests/engine/physics/PhysicsTestScene.h"

namespace engine::test {
namespace {

constexpr float kStick = 0.03f;  // the small downward move a walking player makes every frame
constexpr float kWalk = 4.0f;

// Drives the world's controller directly, with no game objects. The floor is kept so that tests
// can recognise it among the hits.
class CharacterController : public PhysicsTestScene {
  protected:
    void SetUp() override {
        floor = Floor();
        CharacterControllerDesc d;
        d.position = {0, 0.08f, 0};
        controller = world.CreateController(d);
    }
    // One frame of walking along `direction` with the stick-to-ground move.
    std::uint32_t Walk(Vector3 direction, std::vector<ControllerHit>* hits = nullptr) {
        const Vector3 v = direction.normalized() * (kWalk * kStep);
        // The step length is passed along because the controller's velocity is measured from the
        // motion over that time. Hits go to the caller's list if there is one, and the list grows
        // over several walks unless the caller clears it.
        return world.Move(controller, {v.x, -kStick, v.z}, kStep, [&](const ControllerHit& h) {
            if (hits) hits->push_back(h);
        });
    }
    Vector3 Position() const { return world.GetControllerPosition(controller); }
    // A ramp rising along +x from (start, 0) at the given angle, 4 m wide in z.
    BodyId Ramp(float start, float degrees) {
        const float run = 4.0f;
        // For example, 30 degrees over 4 m of run rise 2.31 m.
        const float rise = run * std::tan(degrees * 0.01745329f);
        auto mesh = std::make_shared<TriangleMeshData>();
        mesh->vertices = {{start, 0, -2}, {start, 0, 2}, {start + run, rise, 2}, {start + run, rise, -2}};
        // Wound so that (b - a) x (c - a) points up and towards -x, the side from which the
        // controller arrives.
        mesh->indices = {0, 1, 2, 0, 2, 3};
        // The vertices already hold world positions, so the body stays at the origin.
        return Static({}, ColliderShape::Mesh(mesh));
    }

    BodyId floor;
    ControllerId controller;
};

TEST_F(CharacterController, WalkingOnFlatGroundStaysGrounded) {
    for (int i = 0; i < 100; ++i) {
        const std::uint32_t flags = Walk({1, 0, 0});
        EXPECT_TRUE(world.IsGrounded(controller)) << "frame " << i;
        EXPECT_TRUE(flags & kCollidedBelow);
        EXPECT_NEAR(Position().y, 0.08f, 0.01f) << "frame " << i;
    }
    // 100 frames of 0.08 m make 8 m, with no distance lost to the repeated contact with the floor.
    EXPECT_NEAR(Position().x, kWalk * kStep * 100, 0.05f);
}

TEST_F(CharacterController, LeavingTheGroundClearsGrounded) {
    Walk({1, 0, 0});
    ASSERT_TRUE(world.IsGrounded(controller));
    // A purely upward move has no stick and touches nothing below, so the grounded state must be
    // cleared by this very move. The height is 0.08 + 0.5.
    world.Move(controller, {0, 0.5f, 0}, kStep);
    EXPECT_FALSE(world.IsGrounded(controller));
    EXPECT_NEAR(Position().y, 0.58f, 1e-3f);
}

struct StepCase {
    float height;
    bool climbs;
};

TEST_F(CharacterController, ClimbsStepsUpToTheStepOffset) {
    // The heights lie on both sides of the 0.3 m step offset.
    const StepCase cases[] = {{0.1f, true}, {0.25f, true}, {0.5f, false}};
    for (const StepCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.height);
        // The box takes half extents, so a centre at half the height puts its bottom on the floor
        // and its top at the height. It spans x 2 to 6.
        const BodyId step = Static({4, c.height * 0.5f, 0}, ColliderShape::Box({2, c.height * 0.5f, 2}));
        world.SetControllerPosition(controller, {0, 0.08f, 0});
        Walk({1, 0, 0});
        // With the walk before the loop this makes 61 frames, or 4.88 m: enough to get well onto
        // the step at x = 2, but not to walk off its far side at x = 6.
        for (int i = 0; i < 60; ++i)
            Walk({1, 0, 0});
        if (c.climbs) {
            EXPECT_GT(Position().x, 3.0f);
            EXPECT_NEAR(Position().y, c.height + 0.08f, 0.02f);
            EXPECT_TRUE(world.IsGrounded(controller));
        } else {
            // The step's face less the radius. A blocked controller must also not have been
            // lifted.
            EXPECT_LT(Position().x, 2.0f - 0.5f);
            EXPECT_NEAR(Position().y, 0.08f, 0.02f);
        }
        // The next case puts its step in the same place, so this one has to go first.
        world.DestroyBody(step);
    }
}

struct SlopeCase {
    float degrees;
    bool climbs;
};

TEST_F(CharacterController, WalksUpGentleSlopesAndStopsAtSteepOnes) {
    // The slope limit is 45 degrees, so one case lies below it and two above.
    const SlopeCase cases[] = {{30.0f, true}, {60.0f, false}, {75.0f, false}};
    for (const SlopeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.degrees << " degrees");
        const BodyId ramp = Ramp(2.0f, c.degrees);
        world.SetControllerPosition(controller, {0, 0.08f, 0});
        Walk({1, 0, 0});
        for (int i = 0; i < 60; ++i)
            Walk({1, 0, 0});
        if (c.climbs) {
            // On the 30 degree ramp, 1 m of height takes about 1.73 m of run, so this cannot pass
            // by merely touching the foot of the ramp.
            EXPECT_GT(Position().y, 1.0f);
        } else {
            EXPECT_LT(Position().y, 0.2f);
            // The ramp begins at x = 2, so the centre of the capsule must not get over it.
            EXPECT_LT(Position().x, 2.0f);
        }
        world.DestroyBody(ramp);
    }
}

TEST_F(CharacterController, SlidesAlongWallsAndMeasuresTheResolvedVelocity) {
    // Half extents again: the wall fills z 2 to 3.
    const BodyId wall = Static({0, 1, 2.5f}, ColliderShape::Box({10, 1, 0.5f}));
    bool touchedWall = false;
    for (int i = 0; i < 60; ++i) {
        const Vector3 before = Position();
        std::vector<ControllerHit> hits;
        const std::uint32_t flags = Walk({1, 0, 1}, &hits);
        const Vector3 moved = Position() - before;
        // The velocity has to match what the controller really did, so along the wall its z part
        // drops out even though the walk still asks for it.
        EXPECT_NEAR(Vector3::Distance(world.GetControllerVelocity(controller) * kStep, moved), 0.0f, 1e-4f);
        for (const ControllerHit& h : hits) {
            // The list also holds hits on the floor, whose normals point up and would fail the
            // checks below.
            if (h.body != wall) continue;
            touchedWall = true;
            EXPECT_TRUE(flags & kCollidedSides);
            EXPECT_NEAR(h.normal.z, -1.0f, 1e-2f);
        }
    }
    EXPECT_TRUE(touchedWall);
    // The capsule stops at the wall's face less its radius and skin: 2 - 0.5 - 0.08 = 1.42. The
    // lower bound makes sure that it really came up to the wall.
    EXPECT_LE(Position().z, 2.0f - 0.5f - 0.08f + 0.01f);
    EXPECT_GT(Position().z, 1.3f);
    // Blocked in z, it kept going in x.
    EXPECT_GT(Position().x, 3.0f);
}

TEST_F(CharacterController, ReportsHitsWithTheirBodiesAndPushesNothing) {
    const BodyId crate = Dynamic({2, 0.5f, 0}, ColliderShape::Box({0.5f, 0.5f, 0.5f}), 10.0f);
    Run(30);
    // Taken after the crate has settled, so that its small settling motion does not count as a
    // push.
    const Vector3 crateStart = world.GetBodyPose(crate).position;
    std::vector<ControllerHit> hits;
    for (int i = 0; i < 40; ++i) {
        Walk({1, 0, 0}, &hits);
        // Stepping the world after each move gives any push the chance to show up in the crate's
        // pose.
        world.Step(kStep);
    }
    bool hitCrate = false, hitFloor = false;
    for (const ControllerHit& h : hits) {
        // This holds for floor hits too, since the direction is that of the requested move: 0.08
        // against a stick of 0.03 gives x of about 0.936.
        EXPECT_GT(h.moveDirection.x, 0.9f);
        if (h.body == crate) {
            hitCrate = true;
            EXPECT_EQ(h.collider, FirstCollider(crate));
            EXPECT_NEAR(h.normal.x, -1.0f, 1e-2f);
            // The crate is centred at x = 2 with a half size of 0.5, so the face towards the
            // controller is at 1.5.
            EXPECT_NEAR(h.point.x, 1.5f, 0.02f);
        }
        hitFloor = hitFloor || h.body == floor;
    }
    EXPECT_TRUE(hitCrate);
    EXPECT_TRUE(hitFloor);
    EXPECT_NEAR(Vector3::Distance(world.GetBodyPose(crate).position, crateStart), 0.0f, 0.01f);
    EXPECT_LT(Position().x, 1.5f - 0.5f);
}

TEST_F(CharacterController, BodiesLandOnTheController) {
    const BodyId ball = Dynamic({0, 4, 0}, ColliderShape::Sphere(0.2f));
    world.SetVelocity(ball, {0, -2, 0});
    // 1.2 s of fall from 4 m would reach the floor, so a ball still high up has been held by the
    // capsule.
    Run(60);
    // Top of the capsule is at 0.08 + 2; the ball rests on it or has rolled off, never inside.
    const Vector3 p = world.GetBodyPose(ball).position;
    // Resting on top, the ball's centre would be near 2.08 + 0.2. The test allows 0.05 less, and a
    // ball beside the capsule is accepted at any height.
    EXPECT_TRUE(p.y > 2.08f + 0.15f || std::fabs(p.x) > 0.5f || std::fabs(p.z) > 0.5f) << p.x << " " << p.y;
}

TEST_F(CharacterController, TeleportWhileDisabled) {
    world.SetControllerEnabled(controller, false);
    EXPECT_EQ(world.Move(controller, {1, 0, 0}, kStep), kCollidedNone);
    EXPECT_NEAR(Position().x, 0.0f, 1e-5f);
    PhysicsHit hit;
    // The ray may still hit the floor, which is within its 10 m. What it must not return is the
    // disabled controller's collider.
    EXPECT_FALSE(world.Raycast({0, 5, 0}, {0, -1, 0}, hit, 10, kAllLayers) &&
                 hit.collider == world.GetControllerCollider(controller));

    world.SetControllerPosition(controller, {20, 0.08f, 0});
    world.SetControllerEnabled(controller, true);
    // Exact equality: a position set while disabled is kept as given, and enabling does not shift
    // it.
    EXPECT_EQ(Position(), (Vector3{20, 0.08f, 0}));
    ASSERT_TRUE(world.Raycast({20, 5, 0}, {0, -1, 0}, hit, 10, kAllLayers));
    EXPECT_EQ(hit.collider, world.GetControllerCollider(controller));
    EXPECT_NEAR(hit.point.y, 2.08f, 1e-3f);
    // Neither the refused move nor the 20 m jump may count as motion.
    EXPECT_EQ(world.GetControllerVelocity(controller), Vector3::zero());
    Walk({1, 0, 0});
    EXPECT_TRUE(world.IsGrounded(controller));
}

TEST_F(CharacterController, ResizingAtRunTimeChangesWhatItTouches) {
    // A ceiling 1.6 m up: standing does not fit, crouching does.
    const BodyId ceiling = Static({0, 2.0f, 0}, ColliderShape::Box({5, 0.4f, 5}));
    // The ceiling's underside is at 1.6 m and the 2 m capsule reaches into it, so the controller
    // is shrunk before its first move. Moving the centre to half the new height keeps its feet
    // where they were.
    world.SetControllerHeight(controller, 1.0f);
    world.SetControllerCenter(controller, {0, 0.5f, 0});
    Walk({1, 0, 0});
    EXPECT_TRUE(world.IsGrounded(controller));
    // Crouched, the head is at 1.08 m. With the 0.08 m skin that leaves about 0.44 m of the
    // requested 1 m, so the position ends near 0.52.
    const std::uint32_t flags = world.Move(controller, {0, 1.0f, 0}, kStep);
    EXPECT_TRUE(flags & kCollidedAbove);
    EXPECT_NEAR(Position().y + 1.0f + 0.08f, 1.6f, 0.02f) << "stopped under the ceiling";
    (void)ceiling;
}

}  // namespace
}  // namespace engine::test
