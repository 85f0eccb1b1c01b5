// Fast small projectiles against a thin wall.
#include "tests/engine/physics/PhysicsTestScene.h"

namespace engine::test {
namespace {

class ContinuousCollision : public PhysicsTestScene {};

struct ProjectileCase {
    const char* name;
    CollisionDetectionMode mode;
    float speed;
    bool stopsAtWall;
};

// Each case fires a bullet along +x from x = 0.3 with gravity off, so that it meets the wall
// squarely.
TEST_F(ContinuousCollision, SmallFastProjectilesDoNotTunnelThroughAThinWall) {
    const ProjectileCase cases[] = {
        // The control: without continuous collision a bullet this fast skips the wall between steps.
        {"discrete bullet passes through", CollisionDetectionMode::Discrete, 400.0f, false},
        {"continuous bullet", CollisionDetectionMode::Continuous, 400.0f, true},
        {"continuous dynamic bullet", CollisionDetectionMode::ContinuousDynamic, 400.0f, true},
        {"speculative rocket", CollisionDetectionMode::ContinuousSpeculative, 150.0f, true},
        {"very fast bullet", CollisionDetectionMode::Continuous, 1000.0f, true},
    };
    // At 400 m/s a bullet covers 8 m per 0.02 s step, so the discrete one is tested at 0.3, 8.3
    // and 16.3 and never overlaps the wall at 10 to 10.2. Changing the start, the speed or the
    // step could put a sample inside the wall and spoil the control.
    for (const ProjectileCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A 0.2 m wall across x = 10.0 .. 10.2.
        const BodyId wall = Static({10.1f, 0, 0}, ColliderShape::Box({0.1f, 5, 5}));
        BodyDesc d;
        d.type = BodyType::Rigid;
        d.mass = 0.01f;
        d.useGravity = false;
        d.collisionDetection = c.mode;
        d.pose.position = {0.3f, 0, 0};
        const BodyId bullet = world.CreateBody(d);
        ColliderDesc shape;
        shape.shape = ColliderShape::Sphere(0.02f);
        const ColliderId collider = world.AddCollider(bullet, shape);
        world.SetVelocity(bullet, {c.speed, 0, 0});

        const EventCount n = StepAndCount(20, collider, false);
        const float x = world.GetBodyPose(bullet).position.x;
        if (c.stopsAtWall) {
            EXPECT_LT(x, 10.0f);
            // At least one enter, not exactly one, because a bouncing bullet may touch again.
            EXPECT_GE(n.enter, 1);
        } else {
            EXPECT_GT(x, 10.2f);
        }
        // Bullet and wall go before the next case places its own, and one step runs on the emptied
        // world.
        world.DestroyBody(bullet);
        world.DestroyBody(wall);
        Run(1);
    }
}

}  // namespace
}  // namespace engine::test
