// The wand in a physics scene: where a spawn goes and when it is refused, which objects the remove and
// grab tools take, the drag (its strength by mass, following the aim, keeping the facing, the movement
// switch), letting go, and switching the wand off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WandScene.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/log/LogCapture.h"
#include "game/player/wand/CantSpawnOnSurface.h"
#include "tests/support/ContentHelpers.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

// Compares the length of the whole difference, not each axis, and prints the actual vector when it
// fails.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const std::string& what = "") {
    EXPECT_LT((actual - expected).magnitude(), tolerance)
        << what << ": " << actual.x << ", " << actual.y << ", " << actual.z;
}

// Asks the wand for a spawn pose without creating anything, apart from the last test, which spawns
// for real. The pose comes back through the two members at the end.
class SpawnPoseTest : public wandtest::WandScene {
  protected:
    void SetUp() override {
        // The base scene comes first, since the tests use its wand, camera and player. The item
        // has no template, which is enough for working out a pose.
        WandScene::SetUp();
        item = AddAsset<SpawnMeInfo>("data/Item.asset.json", R"({"type": "SpawnMeInfo", "_id": "crate"})");
    }
    // Looks straight down from 5 m up.
    void LookDown() {
        camera->transform()->SetPosition({0, 5, 0});
        // Looking straight down runs along the world's up axis, so forward is given as the up
        // direction; with up itself the rotation would be undefined.
        Aim(Quaternion::LookRotation(Vector3::down(), Vector3::forward()));
    }
    SpawnMeInfo* item = nullptr;
    Vector3 position;
    Quaternion rotation;
};

struct SurfaceCase {
    const char* name;
    float tilt;  // degrees about the world z axis
    bool marked;
    bool accepted;
};

// Combines the spawn fixture with a table of surfaces, since the fixture itself takes no
// parameter.
class SpawnSurface : public SpawnPoseTest, public ::testing::WithParamInterface<SurfaceCase> {};

TEST_P(SpawnSurface, AcceptsSurfacesUpToTheSteepestAngleUnlessMarked) {
    const SurfaceCase& c = GetParam();
    LookDown();
    engine::GameObject* slab =
        Box("Slab", {0, 0, 0}, {6, 0.2f, 6}, Quaternion::AngleAxis(c.tilt, Vector3::forward()));
    if (c.marked) slab->AddComponent<CantSpawnOnSurface>();
    ASSERT_EQ(wand->TryGetSpawnPose(*item, position, rotation), c.accepted);
    // A refusal ends the check here, as no pose is expected then.
    if (!c.accepted) return;
    // The slab's up axis after the tilt, which is also the normal of its top face.
    const Vector3 normal = Quaternion::AngleAxis(c.tilt, Vector3::forward()) * Vector3::up();
    ExpectNear(rotation * Vector3::up(), normal, 1e-4f, "the item stands on the surface");
    // Measured along the normal from the slab's centre: half its thickness, 0.1, plus the height
    // offset of 0.5 gives 0.6 at any tilt. An offset applied straight up would give only about
    // 0.45 on the 45 degree slab.
    EXPECT_NEAR(Vector3::Dot(position - slab->transform()->position(), normal), 0.1f + 0.5f, 1e-3f)
        << "raised by the height offset above the slab's top";
}

// The limit itself is allowed: 45 degrees passes and 45.1 does not. The last row is flat, so only
// the marker can be the cause of its refusal.
INSTANTIATE_TEST_SUITE_P(Surfaces, SpawnSurface,
                         ::testing::Values(SurfaceCase{"Flat", 0, false, true},
                                           SurfaceCase{"Tilted45", 45, false, true},
                                           SurfaceCase{"Tilted45_1", 45.1f, false, false},
                                           SurfaceCase{"Marked", 0, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpawnPoseTest, TurnsWithThePlayersYawPlusTheItemsTurn) {
    Box("Floor", {0, -0.1f, 0}, {20, 0.2f, 20});
    camera->transform()->SetPosition({0, 5, 0});
    camera->transform()->SetRotation(Quaternion::LookRotation(Vector3::down(), Vector3::forward()));
    // The player's 90 degrees and the item's 30 must add up to the 120 checked below.
    player->SetRotation(Quaternion::Euler(0, 90, 0));
    item->_spawnRotationY = 30;
    // The floor's top lies at y 0, so an offset of 2 puts the item at y 2.
    item->_spawnHeightOffset = 2;
    ASSERT_TRUE(wand->TryGetSpawnPose(*item, position, rotation));
    ExpectNear(position, {0, 2, 0}, 1e-3f);
    EXPECT_LT(Quaternion::Angle(rotation, Quaternion::Euler(0, 120, 0)), 0.01f);
}

struct SkyCase {
    const char* name;
    float height;  // of the camera above the walkable floor
    bool noHitDisabled;
    bool noNavMeshDisabled;
    bool accepted;
};

class SpawnInTheSky : public SpawnPoseTest, public ::testing::WithParamInterface<SkyCase> {};

TEST_P(SpawnInTheSky, GoesFarAlongTheAimUnrotatedWhenNearTheNavigationMesh) {
    const SkyCase& c = GetParam();
    BakeFloor(20);
    // Setting this to true lifts the navigation mesh test, so a far point is accepted at any
    // height. Setting the other to true refuses a spawn whenever the ray hits nothing.
    wand->_spawnIfNoNavMeshDisabled = c.noNavMeshDisabled;
    wand->_spawnIfNoRaycastHitDisabled = c.noHitDisabled;
    // The ray runs level above the floor and hits nothing. From z -190 the point 200 m ahead is z
    // 10, which lies over the baked square, so the height alone decides whether the mesh is near.
    camera->transform()->SetPosition({0, c.height, -190});
    Aim(Quaternion::identity());
    ASSERT_EQ(wand->TryGetSpawnPose(*item, position, rotation), c.accepted);
    if (!c.accepted) return;
    const engine::Ray aim = raycaster->ScreenCenterRay();
    // Counted from the ray's own origin, which need not be the camera's position.
    ExpectNear(position, aim.origin + Vector3::forward() * 200, 1e-3f, "200 m along the aim");
    EXPECT_EQ(rotation, Quaternion::identity());
}

// At 0.5 m the far point is close enough to the mesh, at 3 m it is not. The third row accepts the
// same 3 m because the mesh test is off, and the fourth refuses a height that was fine in the
// first.
INSTANTIATE_TEST_SUITE_P(Sky, SpawnInTheSky,
                         ::testing::Values(SkyCase{"NearTheMesh", 0.5f, false, false, true},
                                           SkyCase{"HighAboveTheMesh", 3, false, false, false},
                                           SkyCase{"HighWithoutTheMeshTest", 3, false, true, true},
                                           SkyCase{"NoHitSpawningOff", 0.5f, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpawnPoseTest, RefusesAHitOffTheNavigationMeshAndNeedsACamera) {
    BakeFloor(5);
    wand->_spawnIfNoNavMeshDisabled = false;
    // The solid floor reaches 50 m each way but the walkable part only 5, so the ray at x 30 hits
    // something and the mesh is the reason for the refusal.
    Box("Floor", {0, -0.1f, 0}, {100, 0.2f, 100});
    camera->transform()->SetPosition({30, 5, 0});
    Aim(Quaternion::LookRotation(Vector3::down(), Vector3::forward()));
    EXPECT_FALSE(wand->TryGetSpawnPose(*item, position, rotation)) << "25 m beyond the walkable square";
    // The same view over the walkable part must succeed, or the refusals before and after it would
    // prove nothing.
    camera->transform()->SetPosition({0, 5, 0});
    EXPECT_TRUE(wand->TryGetSpawnPose(*item, position, rotation));
    camera->SetEnabled(false);
    EXPECT_FALSE(wand->TryGetSpawnPose(*item, position, rotation)) << "no camera, no aim";
}

TEST_F(SpawnPoseTest, SpawnCreatesTheItemsTemplateAtThePoseAndAnnouncesIt) {
    testsupport::AddContent("templates/Crate.template.json",
                            R"({"name": "Crate", "components": [{"type": "BoxCollider"}, {"type": "Rigidbody"},
                              {"type": "WandMe"}]})");
    auto* withTemplate = AddAsset<SpawnMeInfo>("data/Crate.asset.json", R"({"type": "SpawnMeInfo", "_id": "crate",
        "_prefab": {"template": "templates/Crate.template.json"}})");
    Box("Floor", {0, -0.1f, 0}, {20, 0.2f, 20});
    LookDown();
    std::vector<WandMe*> spawned;
    std::vector<SpawnMeInfo*> items;
    wand->WandMeSpawnedEvent.Subscribe([&](WandMe* w) { spawned.push_back(w); });
    wand->SpawnMeSpawnedEvent.Subscribe([&](SpawnMeInfo* i) { items.push_back(i); });
    // The pose is worked out beforehand to compare with. Nothing moves between this and Spawn, so
    // the wand must arrive at the same place, and with no frame in between the new body has not
    // started to fall.
    ASSERT_TRUE(wand->TryGetSpawnPose(*withTemplate, position, rotation));
    wand->SetSpawnMe(withTemplate);
    wand->Spawn();
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0]->gameObject()->name(), "Crate(Clone)");
    ExpectNear(spawned[0]->transform()->position(), position, 1e-4f, "at the spawn pose");
    EXPECT_EQ(items, (std::vector<SpawnMeInfo*>{withTemplate}));

    // Starts after the good spawn, so the error found can only come from the item without a
    // template.
    engine::LogCapture logs;
    wand->SetSpawnMe(item);  // an item without a template
    wand->Spawn();
    // Still one: a failed spawn raises no event.
    EXPECT_EQ(spawned.size(), 1u);
    EXPECT_TRUE(logs.Has(engine::LogLevel::Error, "has no template"));
}

class WandToolsTest : public wandtest::WandScene {
  protected:
    // Whether the object survives the end of the frame.
    static bool Survives(engine::GameObject* go) {
        // An engine reference turns empty when its object is destroyed, whereas a plain pointer
        // would be left dangling. The frame is needed because destruction waits for its end.
        const engine::Ref<engine::GameObject> ref(go);
        engine::Engine::Step();
        return static_cast<bool>(ref);
    }
};

TEST_F(WandToolsTest, RemoveTakesTheTargetOnTheHitBodyWhateverItsGrabSwitch) {
    engine::GameObject* crate = Body<WandMe>("Crate", {0, 0, 5});
    crate->GetComponent<WandMe>()->SetActiveForWandDetection(false);
    wand->TryGrab();
    EXPECT_FALSE(wand->GrabbedObject()) << "grab detection is off";
    wand->TryRemove();
    // The frame run by this check also clears the spot, so the rock placed there next is what the
    // ray hits.
    EXPECT_FALSE(Survives(crate));

    engine::GameObject* rock = Body("Rock", {0, 0, 5});
    wand->TryRemove();
    EXPECT_TRUE(Survives(rock)) << "no grab target on it";
}

TEST_F(WandToolsTest, GrabWalksUpToTheParentsTargetButRemoveLooksOnlyAtTheHitBody) {
    engine::GameObject* parent = Body<WandMe>("Parent", {0, 0, 8});
    // The arm stands at z 5, in front of its parent at z 8, so the ray hits the arm's body.
    // Keeping the world position while parenting leaves it there.
    engine::GameObject* arm = Body("Arm", {0, 0, 5});
    arm->transform()->SetParent(parent->transform(), true);
    wand->TryRemove();
    EXPECT_TRUE(Survives(parent)) << "the arm's own body carries no target";
    wand->TryGrab();
    EXPECT_EQ(wand->GrabbedObject(), parent->GetComponent<WandMe>());
}

TEST_F(WandToolsTest, GrabNeedsABodyOnTheTargetAndAnnouncesItself) {
    engine::GameObject* statue = Box("Statue", {0, 0, 5}, {1, 1, 1});
    statue->AddComponent<WandMe>();
    wand->TryGrab();
    EXPECT_FALSE(wand->GrabbedObject()) << "no rigid body";
    // The statue stands where the crate is about to go, so it has to be gone first, and that takes
    // a frame.
    engine::Destroy(statue);
    engine::Engine::Step();

    engine::GameObject* handler = engine::GameObject::Create("Handler");
    wand->_grabHandler = engine::Ref<engine::Transform>(handler->transform());
    // Shifted 0.2 sideways so that the object's position differs from the point hit on its front
    // face; the handler must take the former.
    auto* crate = Body<WandMe>("Crate", {0.2f, 0, 5})->GetComponent<WandMe>();
    std::vector<bool> grabs;
    crate->GrabEvent.Subscribe([&](bool g) { grabs.push_back(g); });
    wand->TryGrab();
    ASSERT_EQ(wand->GrabbedObject(), crate);
    ExpectNear(handler->transform()->position(), {0.2f, 0, 5}, 1e-4f, "the handler goes to the object");
    wand->Release();
    wand->Release();
    EXPECT_FALSE(wand->GrabbedObject());
    EXPECT_EQ(grabs, (std::vector<bool>{true, false})) << "a second release does nothing";
    // Letting go also resets both ends of the drag line to zero.
    EXPECT_EQ(wand->MidPoint(), Vector3::zero());
    EXPECT_EQ(wand->EndPoint(), Vector3::zero());
}

// The factor is 1 - mass / 2000, but not below 0.1: 200 gives 0.9 and 1800 gives 0.1, while 5000
// would give -1.5 and is held at 0.1.
struct MassCase {
    float mass;
    float factor;
};

class DragStrength : public WandToolsTest, public ::testing::WithParamInterface<MassCase> {};

TEST_P(DragStrength, VelocityIsTheGapTimesForceSquaredTimesTheMassFactor) {
    auto* body = Body<WandMe>("Load", {0, 0, 5}, GetParam().mass)->GetComponent<engine::Rigidbody>();
    wand->TryGrab();
    ASSERT_TRUE(wand->GrabbedObject());
    // Turning 10 degrees at a distance of 4.5 m moves the aimed point by 2 * 4.5 * sin(5), about
    // 0.78 m, clear of the 0.5 m asked for below.
    Aim(Quaternion::Euler(0, 10, 0));
    engine::Engine::Step();
    const Vector3 gap = wand->MidPoint() - wand->EndPoint();
    ASSERT_GT(gap.magnitude(), 0.5f);
    ExpectNear(wand->EndPoint(), {0, 0, 4.5f}, 1e-3f, "the grabbed point on the front face");
    // 400 is a force of 20 squared. With a gap of 0.78 m, a frame of 1/60 s and a factor of 0.9
    // the speed is about 4.7 m/s.
    ExpectNear(body->velocity(), gap * engine::Time::deltaTime() * 400 * GetParam().factor, 1e-3f);
}

// The mass is cut to a whole number for the test name, so 0.5 becomes Mass0. Another mass below 1
// would clash with it.
INSTANTIATE_TEST_SUITE_P(Masses, DragStrength,
                         ::testing::Values(MassCase{200, 0.9f}, MassCase{1800, 0.1f}, MassCase{5000, 0.1f},
                                           MassCase{0.5f, 1 - 0.5f / 2000}),
                         [](const auto& info) { return "Mass" + std::to_string(int(info.param.mass)); });

TEST_F(WandToolsTest, HeldObjectFollowsTheAimAndKeepsItsFacingToThePlayer) {
    auto* body = Body<WandMe>("Crate", {0, 0, 5})->GetComponent<engine::Rigidbody>();
    body->SetRotation(Quaternion::Euler(0, 20, 0));
    engine::RaycastHit hit;
    // The distance is measured before the grab, while the crate is still in place. It is not
    // simply 4.5, because the crate is turned.
    ASSERT_TRUE(raycaster->Raycast(hit));
    wand->TryGrab();
    ASSERT_TRUE(wand->GrabbedObject());
    Aim(Quaternion::Euler(0, 90, 0));
    // 90 frames, or 1.5 s, let the drag settle, since the velocity shrinks with the gap.
    engine::Engine::Steps(90);
    ExpectNear(wand->EndPoint(), wand->MidPoint(), 0.05f, "the grabbed point reaches the aim");
    const engine::Ray aim = raycaster->ScreenCenterRay();
    ExpectNear(aim.direction, Vector3::right(), 1e-5f);
    ExpectNear(wand->MidPoint(), aim.GetPoint(hit.distance), 1e-3f, "at the grab distance along the new aim");
    // The crate began at 20 degrees and the player turned by 90, so keeping its facing to the
    // player means 110.
    EXPECT_LT(Quaternion::Angle(body->rotation(), Quaternion::Euler(0, 110, 0)), 1.0f)
        << "turned with the player";
    EXPECT_LT(body->angularVelocity().magnitude(), 1e-4f);
}

TEST_F(WandToolsTest, WithMovementOffTheObjectStaysButTheGrabPointIsStillTracked) {
    engine::GameObject* crate = Body<WandMe>("Crate", {0, 0, 5});
    // The grab itself is still allowed; the switch stops the drag from moving the body.
    crate->GetComponent<WandMe>()->disableAnyMovement = true;
    auto* body = crate->GetComponent<engine::Rigidbody>();
    wand->TryGrab();
    Aim(Quaternion::Euler(0, 45, 0));
    engine::Engine::Steps(10);
    ExpectNear(body->position(), {0, 0, 5}, 1e-4f);
    EXPECT_EQ(body->velocity(), Vector3::zero());
    ExpectNear(wand->EndPoint(), {0, 0, 4.5f}, 1e-3f);
    // The aimed point swings round with the view, to about (3.18, 0, 3.18), while the grabbed
    // point stays on the crate's front face.
    ExpectNear(wand->MidPoint(), Quaternion::Euler(0, 45, 0) * Vector3{0, 0, 4.5f}, 1e-3f);
}

TEST_F(WandToolsTest, AHeldObjectDestroyedStopsTheDragQuietly) {
    engine::GameObject* crate = Body<WandMe>("Crate", {0, 0, 5});
    wand->TryGrab();
    engine::Destroy(crate);
    // Two frames, so that the wand also updates once after its object has gone.
    engine::Engine::Steps(2);
    EXPECT_FALSE(wand->GrabbedObject());
    // Nothing is held any more; the test is that this call returns without trouble.
    wand->Release();
}

TEST_F(WandToolsTest, SwitchingOffHidesTheWandAndLetsGoOfEverything) {
    auto* crate = Body<WandMe>("Crate", {0, 0, 5})->GetComponent<WandMe>();
    std::vector<bool> grabs;
    crate->GrabEvent.Subscribe([&](bool g) { grabs.push_back(g); });
    wand->TryGrab();
    // Switches the drawer on, so that there is something for Enable to switch off.
    wand->OnButtonDown();
    ASSERT_TRUE(drawer->IsActive());
    wand->Enable(false);
    EXPECT_FALSE(wand->gameObject()->activeSelf());
    EXPECT_FALSE(wand->GrabbedObject());
    EXPECT_FALSE(drawer->IsActive());
    // Switching off lets go through the ordinary release, so the object hears about it once.
    EXPECT_EQ(grabs, (std::vector<bool>{true, false}));
    wand->Enable(true);
    EXPECT_TRUE(wand->gameObject()->activeSelf());
    EXPECT_FALSE(line->enabled()) << "shown again with no line until a key goes down";
}

}  // namespace
