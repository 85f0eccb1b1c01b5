// The kit's showcase components: the time-scale controller, the magazine drop and the scene portal.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionContext.h"
#include "engine/log/LogCapture.h"
#include "engine/render/MeshRenderer.h"
#include "game/player/kit/AnimationReceiver.h"
#include "game/player/kit/PortalTeleport.h"
#include "game/player/kit/TimeHandler.h"
#include "tests/support/ContentHelpers.h"

namespace {

using Vellorin::Skelvane::TimeHandler;

// Delivers one input callback in the given phase, as the input system does.
void Deliver(TimeHandler& handler, void (TimeHandler::*callback)(const engine::InputActionContext*),
             engine::InputActionPhase phase = engine::InputActionPhase::Performed) {
    // Both are static, so they are built once and shared by every delivery; the map comes first
    // because the action's constructor takes it.
    static const engine::InputActionMapDesc map{"Demo", {}};
    static const engine::InputAction action(map, engine::InputActionDesc{"Time", {}, {}, {}, {}});
    engine::InputActionContext context;
    context.Set(action, phase, {}, 0);
    (handler.*callback)(&context);
}

// Each row: the starting scale and pause state, a sequence of calls, and the scale and `current` after.
struct TimeCase {
    const char* name;
    float current;
    bool paused;
    // A plain function pointer is enough because the rows use lambdas without captures; the
    // handler they act on arrives as the argument.
    void (*act)(TimeHandler&);
    float expectedScale;
    float expectedCurrent;
    bool expectedPaused;
};

// Each row runs as a separate test and gets a handler of its own.
class TimeHandlerCases : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TimeHandlerCases, ScaleAndStateAfterTheCalls) {
    const TimeCase& c = GetParam();
    auto* handler = engine::GameObject::Create("Time")->AddComponent<TimeHandler>();
    handler->current = c.current;
    handler->paused = c.paused;
    // The engine's scale starts at 0.5 whatever the row's `current` is, so a row that expects
    // another scale passes only if the calls really wrote it.
    engine::Time::SetTimeScale(0.5f);
    c.act(*handler);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.expectedScale);
    EXPECT_FLOAT_EQ(handler->current, c.expectedCurrent);
    EXPECT_EQ(handler->paused, c.expectedPaused);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, TimeHandlerCases,
    ::testing::Values(
        TimeCase{"IncreaseFromOneStaysAtOne", 1, false,
                 [](TimeHandler& h) { Deliver(h, &TimeHandler::OnIncrease); }, 1, 1, false},
        TimeCase{"DecreaseFromTinyStopsAtZero", 0.05f, false,
                 [](TimeHandler& h) { Deliver(h, &TimeHandler::OnDecrease); }, 0, 0, false},
        TimeCase{"IncreaseWhilePausedMovesTheScaleAtOnce", 0.5f, true,
                 [](TimeHandler& h) { Deliver(h, &TimeHandler::OnIncrease); }, 0.6f, 0.6f, true},
        TimeCase{
            "OnlyThePerformedPhaseActs", 0.5f, false,
            [](TimeHandler& h) {
                // Neither phase may have an effect on either callback. If a toggle got through,
                // the pause state or the scale would differ after one of the deliveries; if an
                // increase did, `current` would leave 0.5.
                for (auto phase : {engine::InputActionPhase::Started, engine::InputActionPhase::Canceled}) {
                    Deliver(h, &TimeHandler::OnIncrease, phase);
                    Deliver(h, &TimeHandler::OnToggle, phase);
                }
            },
            0.5f, 0.5f, false},
        TimeCase{"ToggleTwiceComesBackToCurrent", 0.3f, false,
                 [](TimeHandler& h) {
                     // The first toggle pauses and the second resumes. The scale ends at 0.3,
                     // taken from `current`, and not at the 0.5 that was in force before the
                     // pause.
                     Deliver(h, &TimeHandler::OnToggle);
                     Deliver(h, &TimeHandler::OnToggle);
                 },
                 0.3f, 0.3f, false},
        TimeCase{"PauseThenScaleWritesCurrent", 0.7f, false,
                 [](TimeHandler& h) {
                     // Scale applies `current` even while paused: the scale goes back to 0.7
                     // though the handler still reports itself as paused.
                     h.Pause();
                     h.Scale();
                 },
                 0.7f, 0.7f, true},
        TimeCase{"ChangeIsNotClamped", 1, false, [](TimeHandler& h) { h.Change(2); }, 2, 2, false},
        TimeCase{"IncreaseClamps", 0.9f, false, [](TimeHandler& h) { h.Increase(0.5f); }, 1, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CharacterDemonstrationTest, DropHidesTheMagazineAndLeavesACopyWithItsLookForFiveSeconds) {
    // The template is a cube while the magazine in the scene is a sphere, so a sphere on the
    // dropped copy can only have come from the magazine.
    testsupport::AddContent(
        "templates/Dropped.template.json",
        R"({"name": "Dropped", "components": [{"type": "MeshRenderer", "primitive": "Cube"}]})");
    testsupport::AddContent("scenes/Demo.scene.json", R"({"name": "Demo", "objects": [
      {"name": "Character", "components": [
        {"type": "Vellorin.Skelvane.CharacterDemonstration", "magazineTransform": {"ref": "mag"},
         "prefabMagazine": {"template": "templates/Dropped.template.json"}},
        {"type": "Vellorin.Skelvane.AnimationReceiver"}],
       "children": [{"id": "mag", "name": "Magazine", "position": [1, 2, 3],
                     "components": [{"type": "MeshRenderer", "primitive": "Sphere"}]}]}]})");
    testsupport::LoadScene("Demo");
    auto* receiver = engine::FindFirstObjectByType<Vellorin::Skelvane::AnimationReceiver>();
    ASSERT_TRUE(receiver);
    engine::GameObject* magazine = engine::GameObject::Find("Magazine");

    // An argument of 0 hides the magazine and leaves a copy behind; the later call with 1 shows
    // the magazine again.
    receiver->OnDropMagazine(0);
    engine::GameObject* copy = engine::GameObject::Find("Dropped(Clone)");
    ASSERT_TRUE(copy);
    EXPECT_FALSE(magazine->activeSelf());
    // The Character has no position in the scene text, so the magazine's local position of 1, 2, 3
    // is also its world position, where the copy must appear.
    EXPECT_EQ(copy->transform()->position(), (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(copy->GetComponent<engine::MeshRenderer>()->sharedMesh(),
              engine::MeshRenderer::PrimitiveMesh(engine::PrimitiveType::Sphere));

    receiver->OnDropMagazine(1);
    EXPECT_TRUE(magazine->activeSelf());
    // Counts 60 frames to the second: 294 frames reach 4.9 seconds, when the copy must still
    // exist, and 12 more reach 5.1 seconds, when it must be gone. The two checks bracket the
    // five-second lifetime without depending on the exact frame.
    engine::Engine::Steps(int(4.9f * 60));
    EXPECT_TRUE(engine::GameObject::Find("Dropped(Clone)"));
    engine::Engine::Steps(12);
    EXPECT_FALSE(engine::GameObject::Find("Dropped(Clone)"));
}

// Tests call Build to load the portal scene, then WalkIn to move the player, then step the engine
// so that the overlap and the fade can take place.
class PortalTest : public ::testing::Test {
  protected:
    void Build(const std::string& sceneToLoad) {
        // Declares the Player tag that the scene below gives to its player object.
        testsupport::AddContent("project.json", R"({"tags": ["Player"]})");
        testsupport::AddContent("scenes/Next.scene.json",
                                R"({"name": "Next", "objects": [{"name": "Arrived"}]})");
        // `sceneToLoad` is pasted into the JSON as it is, so it must be a name that needs no
        // escaping. The player starts at x = 10 with a radius of 0.5, well outside the portal's
        // box, which reaches only 1 unit from the origin, so nothing is triggered during loading.
        testsupport::AddContent("scenes/Portal.scene.json", R"({"name": "Portal", "objects": [
          {"name": "Screen", "active": false, "id": "screen", "components": [{"type": "CanvasGroup", "id": "group"}]},
          {"name": "Label", "components": [{"type": "TextLabel", "id": "label"}]},
          {"name": "Portal", "components": [
            {"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]},
            {"type": "Vellorin.Skelvane.PortalTeleport", "displayName": "Next level", "sceneToLoad": ")" +
                                                                sceneToLoad + R"(",
             "loadingScreen": {"ref": "screen"}, "canvasGroup": {"ref": "group"}, "sceneText": {"ref": "label"},
             "fadeDuration": 0.25}]},
          {"name": "Player", "tag": "Player", "position": [10, 0, 0], "components": [
            {"type": "SphereCollider", "radius": 0.5}, {"type": "Rigidbody", "isKinematic": true}]}]})");
        testsupport::LoadScene("Portal", engine::LoadSceneMode::Single);
        engine::Engine::Steps(2);
        // The `true` lets the search include inactive objects, which is needed because the Screen
        // object holding the group starts inactive.
        auto groups = engine::FindObjectsByType<engine::CanvasGroup>(true);
        ASSERT_EQ(groups.size(), 1u);
        group = groups[0];
        ASSERT_TRUE(group);
        EXPECT_EQ(group->alpha, 0.0f);
    }
    // Puts the player at the centre of the portal's box. The position changes at once, but the
    // portal reacts only in the steps that follow.
    void WalkIn() { engine::GameObject::Find("Player")->transform()->SetPosition({0, 0, 0}); }

    engine::CanvasGroup* group = nullptr;
};

TEST_F(PortalTest, PlayerEnteringFadesInLoadsTheSceneInPlaceOfAllOthers) {
    Build("Next");
    WalkIn();
    // Six frames at 60 per second are 0.1 seconds, part of the way through the 0.25-second fade,
    // so the alpha must lie strictly between 0 and 1.
    engine::Engine::Steps(6);
    ASSERT_TRUE(engine::GameObject::Find("Screen"));
    EXPECT_TRUE(engine::GameObject::Find("Screen")->activeSelf());
    EXPECT_EQ(engine::FindFirstObjectByType<engine::TextLabel>()->text(), "Next level");
    EXPECT_GT(group->alpha, 0.0f);
    EXPECT_LT(group->alpha, 1.0f);
    // Brings the total to 46 frames, about 0.77 seconds, well past the fade. From here `group`
    // must not be read, because the scene that held it has been replaced.
    engine::Engine::Steps(40);
    EXPECT_TRUE(engine::GameObject::Find("Arrived"));
    EXPECT_FALSE(engine::GameObject::Find("Portal")) << "the portal's own scene is replaced";
}

TEST_F(PortalTest, SceneThatCannotLoadFadesBackAndKeepsThePortal) {
    // Created before Build so that it is in place for everything logged while the scene loads and
    // the portal runs.
    engine::LogCapture logs;
    Build("Nowhere");
    WalkIn();
    // One second leaves room for a fade in and a fade out of 0.25 seconds each, about 30 frames
    // together, plus the failed load between them.
    engine::Engine::Steps(60);
    engine::GameObject* portal = engine::GameObject::Find("Portal");
    ASSERT_TRUE(portal);
    EXPECT_TRUE(portal->activeSelf());
    // Reading `group` is valid here because the portal's scene stays loaded when the target cannot
    // be.
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_TRUE(logs.Has(engine::LogLevel::Error, "Nowhere"));
}

TEST_F(PortalTest, OthersThanThePlayerDoNotEnter) {
    Build("Next");
    // Only the tag changes; the collider, the body and the path into the box stay the same, so the
    // tag alone must keep the portal from reacting.
    engine::GameObject::Find("Player")->SetTag("Untagged");
    WalkIn();
    engine::Engine::Steps(30);
    // Thirty frames are far more than the six after which an accepted player already has the
    // screen active, so an inactive screen here means that the portal never started.
    EXPECT_FALSE(group->gameObject()->activeSelf());
    EXPECT_TRUE(engine::GameObject::Find("Portal"));
}

}  // namespace
