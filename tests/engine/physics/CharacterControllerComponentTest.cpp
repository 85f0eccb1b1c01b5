// The CharacterController component moving a player object: walking with the small downward stick,
// steps, slopes, walls, hits reported to the object's components, teleporting while disabled.
#include <cmath>
#include <memory>

#include "engine/physics/MeshCollider.h"
#include "tests/engine/physics/ComponentScene.h"

namespace physicstest {
namespace {

using namespace engine;

constexpr float kStick = 0.03f;
// In metres per second: one frame of 0.02 s covers 0.08 m, the figure behind the distances below.
constexpr float kWalk = 4.0f;

// Sets a player with a controller and a probe on the floor. It starts 0.08 m up, the height at
// which the controller rests on flat ground, so the first move already finds the floor.
class CharacterControllerComponent : public ComponentScene {
  protected:
    void SetUp() override {
        // The base fixes the real frame time to one physics step. Without it a frame could run a
        // different number of steps.
        ComponentScene::SetUp();
        Floor();
        player = Object("Player", {0, 0.08f, 0});
        controller = player->AddComponent<CharacterController>();
        probe = player->AddComponent<Probe>();
    }
    // One frame of walking along `direction` with the stick-to-ground move.
    CollisionFlags Walk(Vector3 direction) {
        // Normalising keeps a diagonal walk at the same speed, and the stick is added afterwards
        // so that it takes nothing from the horizontal distance.
        const Vector3 v = direction.normalized() * (kWalk * kStep);
        // The flags belong to this move. The frame that follows lets the physics step run before
        // the test looks at the scene.
        const CollisionFlags flags = controller->Move({v.x, -kStick, v.z});
        Frames(1);
        return flags;
    }
    Vector3 Position() const { return player->transform()->position(); }

    GameObject* player = nullptr;
    CharacterController* controller = nullptr;
    Probe* probe = nullptr;
};

TEST_F(CharacterControllerComponent, WalksOnFlatGroundGroundedAndWritesTheTransform) {
    for (int i = 0; i < 50; ++i) {
        const CollisionFlags flags = Walk({0, 0, 1});
        EXPECT_TRUE(HasFlag(flags, CollisionFlags::Below)) << "frame " << i;
        EXPECT_TRUE(controller->isGrounded()) << "frame " << i;
        EXPECT_NEAR(Position().y, 0.08f, 0.01f) << "frame " << i;
    }
    // 50 frames of 0.08 m make 4 m.
    EXPECT_NEAR(Position().z, kWalk * kStep * 50, 0.05f);
    EXPECT_NEAR(controller->velocity().z, kWalk, 0.05f) << "measured from the resolved motion";
    EXPECT_NEAR(controller->velocity().y, 0.0f, 0.05f) << "the stick is resolved away by the ground";
}

TEST_F(CharacterControllerComponent, ClimbsAStepButNotAWall) {
    Box("Step", {0, 0.1f, 4}, {4, 0.2f, 4});     // z 2..6, 0.2 m high: under the 0.3 m step offset
    Box("Wall", {0, 0.7f, 6.5f}, {4, 1.0f, 1});  // z 6..7, 1 m high on top of the step
    // 80 frames could cover 6.4 m, beyond the wall's face at z = 6, so it is the wall that ends
    // the walk and not a lack of frames.
    for (int i = 0; i < 80; ++i)
        Walk({0, 0, 1});
    // The step's top at 0.2 plus the 0.08 m gap under the capsule.
    EXPECT_NEAR(Position().y, 0.28f, 0.02f) << "standing on the step";
    // The wall's face less the 0.5 m radius, with 0.01 to spare.
    EXPECT_LT(Position().z, 6.0f - 0.5f + 0.01f) << "stopped by the wall";
    EXPECT_GT(Position().z, 5.0f);
    EXPECT_TRUE(controller->isGrounded());
}

TEST_F(CharacterControllerComponent, StopsOnATooSteepSlope) {
    auto* ramp = Object("Ramp", {})->AddComponent<MeshCollider>();
    // Degrees to radians, then 4 m of run at 60 degrees give a rise of about 6.93 m.
    const float rise = 4.0f * std::tan(60.0f * 0.01745329f);
    auto mesh = std::make_shared<TriangleMeshData>();
    mesh->vertices = {{-2, 0, 2}, {2, 0, 2}, {2, rise, 6}, {-2, rise, 6}};
    // Both triangles are wound so that (b - a) x (c - a) points up and back towards the player.
    // Keep this order when changing the vertices, or the ramp faces the other way.
    mesh->indices = {0, 2, 1, 0, 3, 2};
    ramp->SetMesh(mesh);
    // 100 frames could cover 8 m, far past the foot of the ramp at z = 2.
    for (int i = 0; i < 100; ++i)
        Walk({0, 0, 1});
    EXPECT_LT(Position().y, 0.6f) << "a 60 degree slope is not climbed with a 45 degree limit";
    EXPECT_LT(Position().z, 3.0f);
}

TEST_F(CharacterControllerComponent, SlidesAlongAWall) {
    Box("Wall", {0, 1, 2}, {20, 2, 1});
    // Each diagonal frame gives about 0.057 m on both axes, 2.26 m in all. The wall's face at 1.5
    // cuts z short at about 1, while x should lose little.
    for (int i = 0; i < 40; ++i)
        Walk({1, 0, 1});
    EXPECT_LT(Position().z, 1.5f - 0.5f + 0.01f) << "held off by the wall";
    EXPECT_GT(Position().x, 1.5f) << "but sliding along it";
    EXPECT_TRUE(HasFlag(controller->collisionFlags(), CollisionFlags::Sides));
}

TEST_F(CharacterControllerComponent, ReportsHitsWithTheirBodiesToItsObject) {
    Rigidbody* crate = Crate("Crate", {0, 0.5f, 1.5f}, 5.0f);
    // Let the crate settle first, then drop what was recorded, so that the list holds just the
    // hits of the walk.
    Frames(5);
    probe->hits.clear();
    for (int i = 0; i < 10; ++i)
        Walk({0, 0, 1});
    const ControllerColliderHit* withCrate = nullptr;
    // Keeps the last hit on the crate. The pointer goes into the probe's vector, so no move may
    // run while it is in use: a new hit could reallocate the storage.
    for (const ControllerColliderHit& h : probe->hits)
        if (h.rigidbody == crate) withCrate = &h;
    ASSERT_NE(withCrate, nullptr);
    EXPECT_EQ(withCrate->controller, controller);
    EXPECT_EQ(withCrate->collider, crate->GetComponent<BoxCollider>());
    EXPECT_EQ(withCrate->gameObject, crate->gameObject());
    // The direction is (0, -0.03, 0.08) normalised, so z is about 0.936 and not 1.
    EXPECT_NEAR(withCrate->moveDirection.z, Vector3(0, -kStick, kWalk * kStep).normalized().z, 1e-4f)
        << "the requested motion, stick included";
    EXPECT_LT(withCrate->normal.z, -0.9f) << "out of the crate's face, towards the player";
    EXPECT_NEAR(crate->position().z, 1.5f, 0.01f) << "the controller pushes nothing by itself";
}

TEST_F(CharacterControllerComponent, TeleportWhileDisabled) {
    Walk({0, 0, 1});
    controller->SetEnabled(false);
    EXPECT_EQ(controller->Move({1, 0, 0}), CollisionFlags::None) << "a disabled controller does not move";
    EXPECT_NEAR(Position().x, 0.0f, 1e-4f);
    // Nothing finds it while it is out of the world.
    EXPECT_FALSE(Physics::Raycast({0, 1, -5}, Vector3::forward(), 10.0f));
    // The transform is changed while the controller is disabled, and enabling must pick up the new
    // place. Had it kept the old one, the walk would end near x = 0.08 instead of 10.08.
    player->transform()->SetPosition({10, 0.08f, 10});
    controller->SetEnabled(true);
    Walk({1, 0, 0});
    EXPECT_NEAR(Position().x, 10.0f + kWalk * kStep, 0.01f);
    EXPECT_NEAR(Position().z, 10.0f, 0.01f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({10, 1, 5}, Vector3::forward(), hit, 10.0f));
    EXPECT_EQ(hit.collider, controller) << "queries see the controller where it now stands";
}

TEST_F(CharacterControllerComponent, FollowsItsTransformAndItsHeight) {
    // Here the controller stays enabled, so the next move has to start from the changed transform
    // and not from its own last position.
    player->transform()->SetPosition({0, 0.08f, -10});
    Walk({1, 0, 0});
    EXPECT_NEAR(Position().z, -10.0f, 0.01f) << "moving the transform teleports the controller";
    // Height and centre change together to keep the feet in place: the capsule then reaches 1.08
    // m. With the centre left at 1 m it would span 0.58 to 1.58 and the ray at 1.5 would still
    // hit. Both rays aim at x = 0.08, where the single walk ended.
    controller->SetHeight(1.0f);
    controller->SetCenter({0, 0.5f, 0});
    EXPECT_FALSE(Physics::Raycast({kWalk * kStep, 1.5f, -15}, Vector3::forward(), 10.0f));
    EXPECT_TRUE(Physics::Raycast({kWalk * kStep, 0.5f, -15}, Vector3::forward(), 10.0f));
}

}  // namespace
}  // namespace physicstest
