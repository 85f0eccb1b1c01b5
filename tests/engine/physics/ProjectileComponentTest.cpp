// Small fast projectiles built from components, against a thin wall.
#include "tests/engine/physics/ComponentScene.h"

namespace physicstest {
namespace {

using namespace engine;

// Fires a tiny ball at a wall 0.2 m thick, once for each speed and detection mode, and checks that
// it is stopped and reported once. At 0.02 s a step, 150 m/s covers 3 m and 800 m/s covers 16 m,
// far more than the wall's thickness.
class Projectile : public ComponentScene {};

TEST_F(Projectile, SmallFastBodiesDoNotTunnelThroughAThinWall) {
    struct Case {
        float speed;  // m/s along +x
        CollisionDetectionMode mode;
    };
    const Case cases[] = {{150.0f, CollisionDetectionMode::Continuous},
                          {400.0f, CollisionDetectionMode::ContinuousDynamic},
                          {800.0f, CollisionDetectionMode::ContinuousSpeculative}};
    for (const Case& c : cases) {
        BoxCollider* wall = Box("Wall", {10, 1, 0}, {0.2f, 4, 4});
        Rigidbody* bullet = Ball("Bullet", {0, 1, 0}, 0.02f, 0.01f);
        bullet->SetUseGravity(false);
        bullet->SetCollisionDetectionMode(c.mode);
        bullet->SetVelocity({c.speed, 0, 0});
        // Attached before any frame runs, so the first contact is counted.
        Probe* probe = ProbeOn(bullet);
        Frames(10);
        EXPECT_LT(bullet->position().x, 10.0f) << c.speed << " m/s";
        EXPECT_EQ(probe->collisionEnter, 1) << c.speed << " m/s";
        EXPECT_EQ(probe->lastOther.get(), wall);
        Destroy(wall->gameObject());
        Destroy(bullet->gameObject());
        // Lets the destroyed pair leave before the next case builds at the same spot.
        Frames(1);
    }
}

}  // namespace
}  // namespace physicstest
