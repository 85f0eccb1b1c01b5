// Story-level objects: interactables and their views, the boundary blocker and fleeing NPCs.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/log/LogCapture.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "game/modes/story/InteractableObject.h"
#include "game/modes/story/MassRunAway.h"
#include "game/modes/story/ObjectsViewManager.h"
#include "game/modes/story/RunAwayAgent.h"
#include "tests/game/player/support/KitStandIns.h"
#include "tests/support/ContentHelpers.h"

using namespace engine;
using testsupport::AddContent;

namespace storytest {

// Loads small story scenes from JSON and checks what their objects do when called, walked into or
// told to flee. The type here is a scene component that writes down the strings sent to it, which
// lets the flee tests see which agents raised their event and in what order. Interactable and view
// tests call the components directly and read the result at once. The blocker and flee tests also
// step frames, because their results depend on physics and navigation.
class Counter : public Behaviour {
    ENGINE_CLASS(Counter, Behaviour)
  public:
    std::string log;
    // Puts a space before every entry but the first, so calls with "B" and then "A" leave "B A".
    void Add(std::string s) { log += (log.empty() ? "" : " ") + s; }
};
// Registration gives scene files a type name to create the component by, and a handler name that
// an event entry such as onRunAway can call.
ENGINE_REGISTER(Counter, "StoryTest.Counter") {
    r.Handler("Add", &Counter::Add);
}

namespace {

// Wraps a JSON list of objects in a scene and loads it. The project file comes first because it
// names layer 12 "Interactable", and interactables look that name up.
void Load(const std::string& objects) {
    AddContent("project.json", R"({"layers": {"12": "Interactable"}})");
    AddContent("scenes/Story.scene.json", R"({"name": "Story", "objects": )" + objects + "}");
    testsupport::LoadScene("Story", LoadSceneMode::Single);
}

TEST(Interactables, GoOnTheirLayerAndRaiseTheirEventWhetherOfferedOrNot) {
    AddContent("data/door.asset.json", R"({"type": "InteractableObjectInfo", "uniqueName": "Door"})");
    Load(
        R"([{"name": "Door", "components": [{"type": "InteractableObject", "objectData": {"asset": "data/door.asset.json"}}]}])");
    auto* door = GameObject::Find("Door")->GetComponent<InteractableObject>();
    // The scene gives the door no layer, so a match shows that the component moved its object
    // there itself.
    EXPECT_EQ(door->gameObject()->layer(), LayerMask::NameToLayer("Interactable"));
    EXPECT_EQ(door->ObjectData()->UniqueName(), "Door");
    int raised = 0;
    door->InteractionEvent.Subscribe([&] { ++raised; });
    // Deactivating changes whether the object is offered, not whether Interact works. The two are
    // checked separately below.
    door->Deactivate();
    EXPECT_FALSE(door->Interactable()) << "the interaction ray no longer offers it";
    door->Interact();
    EXPECT_EQ(raised, 1) << "a direct call still raises";
    door->Activate();
    EXPECT_TRUE(door->Interactable());
}

TEST(Interactables, WithoutTheLayerInTheProjectSayWhyTheyCannotBeFound) {
    // Capturing has to begin before the component is added, since adding it is what reports the
    // missing layer.
    LogCapture logs;
    GameObject* go = GameObject::Create("Lever");
    go->AddComponent<InteractableObject>();
    // This test adds no project file, so the name cannot be resolved and the object stays on layer
    // 0.
    EXPECT_EQ(go->layer(), 0);
    EXPECT_TRUE(logs.Has(LogLevel::Error,
                         "Lever (InteractableObject): the project has no layer named \"Interactable\""));
}

TEST(Interactables, ViewManagerShowsOnlyTheViewsOfTheName) {
    AddContent("data/key.asset.json",
               R"({"type": "InteractableObjectInfo", "uniqueName": "Key", "displayedName": "item_key"})");
    AddContent("data/map.asset.json", R"({"type": "InteractableObjectInfo", "uniqueName": "Map"})");
    // Four kinds of view: an active one, inactive ones, one without info, and one a level deeper
    // under a plain group. Key is used twice, so showing a name can mean showing several views.
    Load(R"([{"name": "Views", "components": [{"type": "ObjectsViewManager"}], "children": [
        {"name": "Key1", "components": [{"type": "ObjectView", "info": {"asset": "data/key.asset.json"}}]},
        {"name": "Map", "active": false, "components": [{"type": "ObjectView", "info": {"asset": "data/map.asset.json"}}]},
        {"name": "Blank", "components": [{"type": "ObjectView"}]},
        {"name": "Group", "children": [
          {"name": "Key2", "active": false, "components": [{"type": "ObjectView", "info": {"asset": "data/key.asset.json"}}]}]}]}])");
    auto* manager = GameObject::Find("Views")->GetComponent<ObjectsViewManager>();
    ASSERT_EQ(manager->views.size(), 4u) << "inactive views and deeper ones included";
    struct Row {
        const char* name;
        const char* shown;  // views active afterwards
    };
    // The rows run in turn on one manager, so a row also has to hide what the row before it
    // showed: Map must switch off both Key views. The lower-case key shows that names match by
    // case, and the empty name must not pick the view without info.
    const Row rows[] = {
        {"Key", "Key1 Key2"}, {"Map", "Map"}, {"key", ""}, {"Nothing", ""}, {"", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        manager->ShowObjectView(row.name);
        std::string shown;
        // Names are joined in the order of the manager's list, so Key1 comes before Key2 in the
        // expected text.
        for (const auto& view : manager->views)
            if (view->gameObject()->activeSelf())
                shown += (shown.empty() ? "" : " ") + view->gameObject()->name();
        EXPECT_EQ(shown, row.shown);
    }
    // The last row left every view hidden, so the lookup has to find inactive views too.
    EXPECT_EQ(manager->GetObjectView("Key")->gameObject()->name(), "Key1") << "the first of the name";
    EXPECT_EQ(manager->GetObjectView("Lamp"), nullptr);
    EXPECT_EQ(manager->GetObjectView("Map")->info->Name(), "") << "no localisation key";
}

TEST(LevelHelpers, BlockerSendsBackOnlyThePlayer) {
    Load(R"([
      {"id": "back", "name": "ReturnPoint", "position": [0, 1, -20]},
      {"name": "Blocker", "position": [0, 0, 10], "components": [
         {"type": "BoxCollider", "isTrigger": true, "size": [10, 4, 2]},
         {"type": "JeckPuckBlocker", "_teleportPositions": {"ref": "back"}}]},
      {"name": "Player", "position": [0, 1, 0], "components": [
         {"type": "CharacterController"}, {"type": "KitTest.StandInCharacter"}]},
      {"name": "Npc", "position": [3, 1, 0], "components": [
         {"type": "Rigidbody", "isKinematic": true}, {"type": "BoxCollider"}]}])");
    GameObject* player = GameObject::Find("Player");
    GameObject* npc = GameObject::Find("Npc");
    // The trigger is centred at z 10 and 2 deep, covering z 9 to 11 and x -5 to 5. Both objects
    // start outside at z 0 and are placed inside it here.
    player->transform()->SetPosition({0, 1, 10});
    npc->transform()->SetPosition({3, 1, 10});
    // Gives physics a few frames to notice the overlaps before the positions are read.
    Engine::Steps(5);
    EXPECT_EQ(player->transform()->position(), Vector3(0, 1, -20));
    // The NPC has a body and a collider and stands in the same volume, so its unchanged position
    // shows that being inside is not enough to be sent back.
    EXPECT_EQ(npc->transform()->position(), Vector3(3, 1, 10));
}

// A 20 m floor baked into a navigation mesh, and two NPCs whose agents the level keeps switched off.
class RunAway : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running side by side from sharing, or deleting, one
        // another's baked meshes.
        cache = std::filesystem::temp_directory_path() / ("story-nav-" + std::to_string(::getpid()));
        // Set before the scene loads, so the surface in it already uses the temporary folder.
        NavMeshSurface::SetCacheFolder(cache);
        // The floor box is 1 high and centred at y -0.5, so its top is at y 0, where the NPCs and
        // the exit stand. It reaches 10 each way, which takes in the exit at 8, 8. The group lists
        // B before A, the reverse of their order in the scene, so the log can tell list order from
        // scene order.
        AddContent("scenes/Flee.scene.json", R"({"name": "Flee", "objects": [
          {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]},
          {"name": "Nav", "components": [{"type": "NavMeshSurface", "requireSourceMarker": false}]},
          {"id": "exit", "name": "Exit", "position": [8, 0, 8]},
          {"id": "log", "name": "Log", "components": [{"type": "StoryTest.Counter"}]},
          {"id": "a", "name": "A", "position": [-5, 0, -5], "components": [
             {"type": "NavMeshAgent", "id": "na", "enabled": false},
             {"type": "RunAwayAgent", "id": "ra", "navMeshAgent": {"ref": "na"}, "runAwayDestination": {"ref": "exit"},
              "onRunAway": [{"target": {"ref": "log"}, "handler": "Add", "arg": {"string": "A"}}]}]},
          {"id": "b", "name": "B", "position": [-5, 0, 5], "components": [
             {"type": "NavMeshAgent", "id": "nb", "enabled": false},
             {"type": "RunAwayAgent", "id": "rb", "navMeshAgent": {"ref": "nb"}, "runAwayDestination": {"ref": "exit"},
              "onRunAway": [{"target": {"ref": "log"}, "handler": "Add", "arg": {"string": "B"}}]}]},
          {"name": "Crowd", "components": [{"type": "MassRunAway", "agents": [{"ref": "rb"}, {"ref": "ra"}]}]}]})");
        testsupport::LoadScene("Flee", LoadSceneMode::Single);
    }
    // Removes the baked data, so the next test does not start from it.
    void TearDown() override { std::filesystem::remove_all(cache); }
    std::filesystem::path cache;
};

TEST_F(RunAway, DisabledAgentsStartMovingInListOrderWhenTheGroupFlees) {
    const Vector3 startA = GameObject::Find("A")->transform()->position();
    // Half a second with the agents switched off has to leave A exactly where it was, which makes
    // any later movement the result of the call.
    Engine::Steps(30);
    EXPECT_EQ(GameObject::Find("A")->transform()->position(), startA) << "switched off until told";
    GameObject::Find("Crowd")->GetComponent<MassRunAway>()->RunAway();
    // Read before another frame runs, so both events must be raised within the call itself.
    EXPECT_EQ(GameObject::Find("Log")->GetComponent<Counter>()->log, "B A");
    Engine::Steps(60);
    for (const char* name : {"A", "B"}) {
        SCOPED_TRACE(name);
        auto* agent = GameObject::Find(name)->GetComponent<NavMeshAgent>();
        // The scene had this agent disabled, so fleeing must also have switched it on.
        EXPECT_TRUE(agent->enabled());
        EXPECT_NEAR(agent->destination().x, 8, 0.5f);
        EXPECT_NEAR(agent->destination().z, 8, 0.5f);
    }
    // The exit is about 18 m from A's start, 13 along each axis. One second is not expected to
    // cover that, just to show more than 1 m of movement.
    EXPECT_GT((GameObject::Find("A")->transform()->position() - startA).magnitude(), 1.0f) << "on its way";
}

TEST_F(RunAway, AnAgentWithoutItsReferencesSaysSoAndTheRestStillRun) {
    auto* a = GameObject::Find("A")->GetComponent<RunAwayAgent>();
    // Clears the destination of A alone, after loading, so B keeps everything it needs.
    a->runAwayDestination.reset();
    // Started after the scene has loaded, so the error found below comes from the group's call.
    LogCapture logs;
    GameObject::Find("Crowd")->GetComponent<MassRunAway>()->RunAway();
    EXPECT_TRUE(logs.Has(LogLevel::Error, "A (RunAwayAgent): runAwayDestination is not set"));
    // A's event is not raised when it has nowhere to go, so B's entry stands alone.
    EXPECT_EQ(GameObject::Find("Log")->GetComponent<Counter>()->log, "B");
}

}  // namespace
}  // namespace storytest
