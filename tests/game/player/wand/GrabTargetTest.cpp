// Grab targets: what a grab and a release change on the body, scaling, removal, the designer-bound
// relay and the ground probe.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/log/LogCapture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/player/wand/MyPhysicsRaycaster.h"
#include "game/player/wand/WandMeEvents.h"
#include "tests/support/ContentHelpers.h"

namespace {

using engine::RigidbodyInterpolation;

// One row of the grab table: the first three flags set up the body and the target, the last three
// values are what must be seen. The name becomes part of the test's name, so it must be unique and
// made of letters and digits.
struct GrabCase {
    const char* name;
    bool disableRigidbodyChanges;
    bool disableRotationFreezeChanges;
    bool frozenBefore;
    RigidbodyInterpolation whileHeld;
    bool frozenWhileHeld;
    bool frozenAfter;
};

class GrabCycle : public ::testing::TestWithParam<GrabCase> {};

TEST_P(GrabCycle, BodySettingsWhileHeldAndAfterRelease) {
    const GrabCase& c = GetParam();
    engine::GameObject* prop = engine::GameObject::Create("Prop");
    auto* body = prop->AddComponent<engine::Rigidbody>();
    // Differs from the Interpolate that a grab normally sets, so finding it again after the
    // release shows that the old mode was saved and not replaced by a fixed one.
    body->SetInterpolation(RigidbodyInterpolation::Extrapolate);
    body->SetFreezeRotation(c.frozenBefore);
    auto* wandMe = prop->AddComponent<WandMe>();
    wandMe->disableRigidbodyChanges = c.disableRigidbodyChanges;
    wandMe->disableRotationFreezeChanges = c.disableRotationFreezeChanges;
    std::vector<bool> grabs;
    // Subscribed before the grab so that both halves of the cycle are recorded.
    wandMe->GrabEvent.Subscribe([&](bool g) { grabs.push_back(g); });

    wandMe->OnGrab();
    EXPECT_EQ(body->interpolation(), c.whileHeld);
    EXPECT_EQ(body->freezeRotation(), c.frozenWhileHeld);
    wandMe->OnRelease();
    EXPECT_EQ(body->interpolation(), RigidbodyInterpolation::Extrapolate) << "the saved mode comes back";
    EXPECT_EQ(body->freezeRotation(), c.frozenAfter);
    EXPECT_EQ(grabs, (std::vector<bool>{true, false})) << "grab events are raised whatever the settings";
}

// The second row shows that the freeze is not saved as the interpolation is: a body frozen
// beforehand ends up unfrozen. The third keeps its freeze because of the rotation switch alone. In
// the last the general switch is enough to protect both settings, although the rotation switch is
// off.
INSTANTIATE_TEST_SUITE_P(Settings, GrabCycle,
                         ::testing::Values(GrabCase{"Default", false, false, false,
                                                    RigidbodyInterpolation::Interpolate, true, false},
                                           GrabCase{"FrozenBeforeIsUnfrozenAfter", false, false, true,
                                                    RigidbodyInterpolation::Interpolate, true, false},
                                           GrabCase{"KeepsRotationFreeze", false, true, true,
                                                    RigidbodyInterpolation::Interpolate, true, true},
                                           GrabCase{"KeepsEverything", true, false, false,
                                                    RigidbodyInterpolation::Extrapolate, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WandMeTest, ScaleMultipliesEveryAxisAndAnnouncesIt) {
    auto* wandMe = engine::GameObject::Create("Prop")->AddComponent<WandMe>();
    wandMe->transform()->SetLocalScale({2, 2, 4});
    int scaled = 0;
    wandMe->ScaleEvent.Subscribe([&] { ++scaled; });
    // The argument is a relative change, so 0.5 multiplies by 1.5: 2 becomes 3 and 4 becomes 6.
    wandMe->DoScale(0.5f);
    EXPECT_EQ(wandMe->transform()->localScale(), (engine::Vector3{3, 3, 6}));
    // A change of -0.5 multiplies the current scale by 0.5, taking 3 to 1.5 and 6 to 3. Growing
    // and shrinking by the same amount therefore does not lead back to the start.
    wandMe->DoScale(-0.5f);
    EXPECT_EQ(wandMe->transform()->localScale(), (engine::Vector3{1.5f, 1.5f, 3}));
    EXPECT_EQ(scaled, 2);
}

TEST(WandMeTest, DestructionAnnouncesTheObjectHoweverItHappens) {
    std::vector<WandMe*> removed;
    auto* byWand = engine::GameObject::Create("A")->AddComponent<WandMe>();
    auto* byOther = engine::GameObject::Create("B")->AddComponent<WandMe>();
    for (WandMe* w : {byWand, byOther})
        w->RemoveEvent.Subscribe([&](WandMe* m) { removed.push_back(m); });
    byWand->Remove();
    engine::Destroy(byOther->gameObject());
    // Destruction takes effect at the end of the frame, so a frame has to pass before the events
    // are in.
    engine::Engine::Step();
    // The pointers are compared and never followed, because both components are gone by now.
    EXPECT_EQ(removed, (std::vector<WandMe*>{byWand, byOther}));
    EXPECT_FALSE(engine::GameObject::Find("A"));
}

TEST(WandMeTest, DetectionSwitchAndRenderersOfTheWholeObject) {
    // The lid is inactive and a child of the crate, so it is counted only if the search goes down
    // the tree and includes inactive objects.
    testsupport::AddContent("scenes/W.scene.json", R"({"name": "W", "objects": [
      {"name": "Crate", "components": [{"type": "MeshRenderer"}, {"type": "WandMe"}],
       "children": [{"name": "Lid", "active": false, "components": [{"type": "MeshRenderer"}]}]}]})");
    testsupport::LoadScene("W");
    auto* wandMe = engine::FindFirstObjectByType<WandMe>();
    // The setter and the getter have opposite senses: switching detection off makes the disable
    // flag true.
    wandMe->SetActiveForWandDetection(false);
    EXPECT_TRUE(wandMe->GetDisableForWandDetection());
    wandMe->SetActiveForWandDetection(true);
    EXPECT_FALSE(wandMe->GetDisableForWandDetection());
    EXPECT_EQ(wandMe->GetRenderers().size(), 2u) << "inactive children count too";
}

TEST(WandMeEventsTest, RelaysGrabsInOrderAndLogsTheFlag) {
    engine::LogCapture logs;
    engine::GameObject* prop = engine::GameObject::Create("Prop");
    // The target has to be on the object before the relay is added; a target that comes later is
    // not picked up, as the next test shows.
    auto* wandMe = prop->AddComponent<WandMe>();
    auto* events = prop->AddComponent<WandMeEvents>();
    std::string seen;
    events->onWand.AddListener([&] { seen += "w"; });
    events->onGrabStart.AddListener([&] { seen += "s"; });
    events->onGrabRelease.AddListener([&] { seen += "r"; });
    wandMe->OnGrab();
    wandMe->OnRelease();
    // A grab gives "ws" and a release "wr": the general event comes before the specific one both
    // times.
    EXPECT_EQ(seen, "wswr");
    EXPECT_TRUE(logs.Has(engine::LogLevel::Info, "GrabEvent True"));
    EXPECT_TRUE(logs.Has(engine::LogLevel::Info, "GrabEvent False"));
}

TEST(WandMeEventsTest, WithoutATargetLogsOnceAndNeverReacts) {
    engine::LogCapture logs;
    engine::GameObject* object = engine::GameObject::Create("Lonely");
    auto* events = object->AddComponent<WandMeEvents>();
    int calls = 0;
    events->onWand.AddListener([&] { ++calls; });
    // Added after the relay has already looked for a target, so this grab must not reach the
    // listener.
    auto* late = object->AddComponent<WandMe>();
    late->OnGrab();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(logs.Count(engine::LogLevel::Info, "No WandMe target assigned!"), 1);
}

TEST(MyPhysicsRaycasterTest, SweepsAlongTheDirectionSeeingOnlyItsLayersAndNoTriggers) {
    // The layer names must be known before the scene that uses them is loaded.
    testsupport::AddContent("project.json", R"({"layers": {"0": "Default", "11": "Ground"}})");
    // The floor is 0.2 thick and centred at y -1, so its top is at -0.9. A sphere of radius 0.5
    // starting at the origin touches it after 0.4 m, within the reach of 1.
    testsupport::AddContent("scenes/Probe.scene.json", R"({"name": "Probe", "objects": [
      {"name": "Floor", "layer": "Ground", "position": [0, -1, 0], "components": [{"type": "BoxCollider", "size": [10, 0.2, 10]}]},
      {"name": "Fog", "layer": "Ground", "position": [20, -0.5, 0], "components": [{"type": "BoxCollider", "isTrigger": true}]},
      {"name": "Wall", "position": [0, 0, 3], "components": [{"type": "BoxCollider"}]},
      {"name": "Origin", "id": "origin"},
      {"name": "Prober", "components": [{"type": "MyPhysicsRaycaster", "_rayOrigin": {"ref": "origin"},
        "_layerMask": ["Ground"], "_maxDistance": 1}]}]})");
    testsupport::LoadScene("Probe");
    engine::Engine::Step();
    auto* probe = engine::FindFirstObjectByType<MyPhysicsRaycaster>();
    auto* origin = engine::GameObject::Find("Origin")->transform();
    EXPECT_TRUE(probe->RaycastSphere({0, -5, 0}, 0.5f)) << "the direction is normalised";
    EXPECT_FALSE(probe->RaycastSphere({0, 0, 1}, 0.5f)) << "the wall is not on the probe's layers";
    // From y 3 the sphere's lower edge is at 2.5, which leaves 3.4 m to the floor, more than the
    // reach of 1.
    origin->SetPosition({0, 3, 0});
    engine::Physics::SyncTransforms();
    EXPECT_FALSE(probe->RaycastSphere({0, -1, 0}, 0.5f)) << "out of reach";
    // The floor ends at x 5, so at x 20 the fog is all that lies below: on the right layer, but a
    // trigger.
    origin->SetPosition({20, 0.5f, 0});
    engine::Physics::SyncTransforms();
    EXPECT_FALSE(probe->RaycastSphere({0, -1, 0}, 0.5f)) << "only a trigger below";
}

}  // namespace
