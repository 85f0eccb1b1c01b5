// Physics components built from content: their fields, mesh assets, references between them, and copies
// made with Instantiate.
#include <string>

#include "engine/content/ContentDatabase.h"
#include "engine/core/SceneManager.h"
#include "engine/log/LogCapture.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/MeshCollider.h"
#include "tests/engine/physics/ComponentScene.h"

namespace physicstest {
namespace {

using namespace engine;

// Registers JSON assets and scenes as text, loads them through the scene manager and checks the
// resulting physics components, both field by field and by running the simulation and casting
// rays. Content has to be added before the scene that uses it is loaded, and objects are then
// looked up by name. The last test does without content and checks that an instantiated copy is
// simulated apart from its original.
class PhysicsContent : public ComponentScene {
  protected:
    // Each content error becomes a test failure of its own, but the test goes on, so several
    // problems show up in one run.
    static void Add(const std::string& path, const std::string& text) {
        ContentErrors errors;
        ContentDatabase::AddFile(path, text, errors);
        for (const auto& e : errors)
            ADD_FAILURE() << e.ToString();
    }
    static Scene Load(const std::string& name) {
        auto op = SceneManager::LoadSceneAsync(name, LoadSceneMode::Additive);
        // Loading advances with engine steps. The limit of three makes a load that never finishes
        // fail the check below instead of hanging the test.
        for (int i = 0; i < 3 && !op->isDone(); ++i)
            Engine::Step();
        EXPECT_TRUE(op->isDone());
        return op->scene();
    }
    // Tries each root's own name first, then searches below it, which is how Knob is found under
    // Crate. An unknown name gives null, and the callers use the result unchecked, so names must
    // match the scene text.
    static GameObject* Named(Scene scene, const char* name) {
        for (GameObject* root : scene.GetRootGameObjects()) {
            if (root->name() == name) return root;
            if (Transform* t = root->transform()->Find(name)) return t->gameObject();
        }
        return nullptr;
    }
};

// A flat 10 by 10 square at height 0, made of two triangles that share the diagonal from vertex 0
// to vertex 2. Their winding faces up: for the first, (0, 0, 10) x (10, 0, 10) = (0, 100, 0).
const char* kRamp = R"({"type": "TriangleMesh",
  "vertices": [[-5, 0, -5], [-5, 0, 5], [5, 0, 5], [5, 0, -5]],
  "indices": [0, 1, 2, 0, 2, 3]})";

// The objects stand well apart in x so that each ray below can meet just one of them; only Crate
// and Lid share a place, as the hinge joins them. The crate's box is centred 0.5 above its origin,
// so at rest on the floor, whose top is at 0, the body's own position is y = 0.
const char* kScene = R"({"name": "Yard", "objects": [
  {"name": "Floor", "position": [0, -0.5, 0],
   "components": [{"type": "BoxCollider", "size": [100, 1, 100], "friction": 0.3}]},
  {"name": "Terrace", "position": [20, 2, 0],
   "components": [{"type": "MeshCollider", "mesh": {"asset": "data/ramp.asset.json"}}]},
  {"name": "Ledge", "position": [-20, 1, 0],
   "components": [{"type": "MeshCollider", "vertices": [[-1, 0, -1], [-1, 0, 1], [1, 0, 1]], "indices": [0, 1, 2]}]},
  {"id": "crate", "name": "Crate", "position": [0, 3, 0],
   "components": [{"type": "Rigidbody", "id": "crateBody", "mass": 2, "interpolation": "Interpolate",
                   "constraints": ["FreezeRotationX", "FreezeRotationZ"], "collisionDetectionMode": "Continuous"},
                  {"type": "BoxCollider", "center": [0, 0.5, 0]}],
   "children": [{"name": "Knob", "position": [0, 1.25, 0],
                 "components": [{"type": "SphereCollider", "radius": 0.25, "isTrigger": true}]}]},
  {"name": "Lid", "position": [0, 5, 0],
   "components": [{"type": "Rigidbody"}, {"type": "BoxCollider"},
                  {"type": "HingeJoint", "connectedBody": {"ref": "crateBody"}, "axis": [0, 0, 1],
                   "useLimits": true, "minAngle": -30, "maxAngle": 30}]},
  {"name": "Player", "position": [5, 0, 0],
   "components": [{"type": "CharacterController", "height": 1.8, "radius": 0.4, "center": [0, 0.9, 0],
                   "stepOffset": 0.4}]}
]})";

TEST_F(PhysicsContent, FieldsAndReferencesLoadAndTheSceneRuns) {
    Add("data/ramp.asset.json", kRamp);
    Add("scenes/Yard.scene.json", kScene);
    const Scene scene = Load("Yard");

    auto* crate = Named(scene, "Crate")->GetComponent<Rigidbody>();
    ASSERT_NE(crate, nullptr);
    EXPECT_FLOAT_EQ(crate->mass(), 2.0f);
    EXPECT_EQ(crate->interpolation(), RigidbodyInterpolation::Interpolate);
    EXPECT_EQ(crate->constraints(), kFreezeRotationX | kFreezeRotationZ);
    EXPECT_EQ(crate->collisionDetectionMode(), CollisionDetectionMode::Continuous);
    auto* knob = Named(scene, "Knob")->GetComponent<SphereCollider>();
    EXPECT_TRUE(knob->isTrigger());
    // Knob has no Rigidbody of its own, so its collider belongs to the one on its parent.
    EXPECT_EQ(knob->attachedRigidbody(), crate);
    EXPECT_FLOAT_EQ(Named(scene, "Floor")->GetComponent<BoxCollider>()->friction(), 0.3f);
    auto* hinge = Named(scene, "Lid")->GetComponent<HingeJoint>();
    EXPECT_EQ(hinge->connectedBody(), crate);
    EXPECT_TRUE(hinge->useLimits());
    auto* player = Named(scene, "Player")->GetComponent<CharacterController>();
    EXPECT_FLOAT_EQ(player->stepOffset(), 0.4f);

    Frames(100);
    EXPECT_NEAR(crate->position().y, 0.0f, 0.02f) << "the crate (centre 0.5 up) came to rest on the floor";
    EXPECT_TRUE(hinge->isConnected());
    RaycastHit hit;
    // Local point (1, 0, 1) of the terrace, right on the diagonal shared by its two triangles. The
    // hit height is the object's y of 2 plus the mesh's 0.
    ASSERT_TRUE(Physics::Raycast({21, 10, 1}, Vector3::down(), hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Terrace");
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);
    // Local (-0.5, 0, 0.5) lies inside the ledge's single triangle, which fills only the half of
    // its square where z is at least x.
    ASSERT_TRUE(Physics::Raycast({-20.5f, 10, 0.5f}, Vector3::down(), hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Ledge");
    // Flies along +z at 0.9, the height of the controller's centre. The hit reports the
    // CharacterController itself as the collider.
    ASSERT_TRUE(Physics::Raycast({5, 0.9f, -5}, Vector3::forward(), hit));
    EXPECT_EQ(hit.collider, player);
}

TEST_F(PhysicsContent, BadMeshAssetIsReportedByNameAndLeftOut) {
    LogCapture logs;
    // Two indices cannot form a triangle. Adding the file must still succeed, as Add fails the
    // test on any content error; the problem is expected in the log once the collider uses the
    // mesh.
    Add("data/bad.asset.json", R"({"type": "TriangleMesh", "vertices": [[0, 0, 0]], "indices": [0, 0]})");
    Add("scenes/Bad.scene.json", R"({"name": "Bad", "objects": [{"name": "Rock", "components": [
        {"type": "MeshCollider", "mesh": {"asset": "data/bad.asset.json"}}]}]})");
    Load("Bad");
    Frames(2);
    EXPECT_TRUE(logs.Has(LogLevel::Error, "not a multiple of 3"));
    EXPECT_TRUE(logs.Has(LogLevel::Error, "Rock"));
    // Rock has no position and so sits at the origin; an empty sphere there shows that no collider
    // was made for it.
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 0}, 1.0f));
}

TEST_F(PhysicsContent, InstantiatedCopiesGetBodiesOfTheirOwn) {
    Floor();
    Rigidbody* original = Crate("Crate", {0, 0.5f, 0}, 3.0f);
    original->SetDrag(0.5f);
    // Instantiating a component copies its whole object and returns the matching component of the
    // copy. The drag set at run time has to come along as well as the mass.
    Rigidbody* copy = Instantiate(original, Vector3{10, 0.5f, 0}, Quaternion::identity());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, original);
    EXPECT_FLOAT_EQ(copy->mass(), 3.0f);
    EXPECT_FLOAT_EQ(copy->drag(), 0.5f);
    Frames(2);
    EXPECT_NEAR(copy->position().x, 10.0f, 1e-3f);
    EXPECT_NEAR(original->position().x, 0.0f, 1e-3f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({10, 5, 0}, Vector3::down(), hit));
    // The ray hits the copied collider, which must be attached to the copy's body and not still to
    // the original's.
    EXPECT_EQ(hit.rigidbody, copy);
}

}  // namespace
}  // namespace physicstest
