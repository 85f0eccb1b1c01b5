// The lifecycle order of the engine contract, as one table of scenarios.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "tests/engine/core/Recorder.h"

using namespace engine;
using namespace enginetest;

namespace {

// Two objects, a child and an object inactive in content; b refers to a.
const char* kScene = R"([
  {"id": "A", "name": "A", "components": [{"type": "Test.Rec", "id": "ra", "label": "a"}],
   "children": [{"name": "B", "components": [{"type": "Test.Rec", "label": "b", "other": {"ref": "ra"}}]}]},
  {"id": "C", "name": "C", "active": false, "components": [{"type": "Test.Rec", "label": "c"}]}
])";

// Looks among the roots of Main and then below each root, and finds inactive objects such as C
// too. It returns null when nothing matches, which the destroy scenarios use to tell "still there"
// from "gone".
GameObject* Named(const char* name) {
    for (Scene s : {SceneManager::GetSceneByName("Main")})
        for (GameObject* go : s.GetRootGameObjects()) {
            if (go->name() == name) return go;
            if (Transform* t = go->transform()->Find(name)) return t->gameObject();
        }
    return nullptr;
}

struct Case {
    const char* name;
    std::function<void()> act;  // runs after the scene is loaded and one frame has passed
    const char* expected;       // the log the action produced, frames separated by "|"
};

// The bar is written after the step, so entries to its left came from that frame or from calls
// made before it.
void Frame() {
    Engine::Step();
    Log().push_back("|");
}

}  // namespace

TEST(Lifecycle, SceneLoadAwakensEverythingBeforeAnyStart) {
    // The comma expression registers the content before the load asks for it. LoadSceneText isn't
    // used here because it steps frames until the load is done, which would hide the stages
    // checked below.
    auto op = (AddContent("scenes/Main.scene.json", std::string(R"({"name": "Main", "objects": )") + kScene + "}"),
               SceneManager::LoadSceneAsync("Main", LoadSceneMode::Additive));
    EXPECT_FALSE(op->isDone());  // never inside the call
    EXPECT_EQ(Joined(), "");
    Engine::Step();
    EXPECT_TRUE(op->isDone());
    // Awake and OnEnable run as a pair for one object before the next, parent before child. C is
    // inactive, so it gets neither.
    EXPECT_EQ(Joined(), "a.Awake a.OnEnable b.Awake b.OnEnable");
    Log().clear();
    Engine::Step();
    // Start waits for the frame after the one that finished the load.
    EXPECT_EQ(Joined(), "a.Start b.Start");
}

TEST(Lifecycle, TableOfScenarios) {
    const Case cases[] = {
        {"activate an object inactive in content",
         [] {
             Named("C")->SetActive(true);
             Frame();
         },
         "c.Awake c.OnEnable c.Start |"},
        {"deactivate and reactivate: no second Awake or Start",
         [] {
             // Both changes happen before the frame runs. Each reaches child B through its parent,
             // and the callbacks run at once, without waiting for the Step.
             Named("A")->SetActive(false);
             Named("A")->SetActive(true);
             Frame();
         },
         "a.OnDisable b.OnDisable a.OnEnable b.OnEnable |"},
        {"add a component mid-frame",
         [] {
             // Awake and OnEnable run inside AddComponent, so they log the default label "?".
             // Start comes in the next frame and sees "n".
             auto* r = Named("A")->AddComponent<Rec>();
             Log().push_back("added");
             r->label = "n";  // label set after Awake ran with the default
             Frame();
         },
         "?.Awake ?.OnEnable added n.Start |"},
        {"destroy at the end of the frame, children too, OnDisable before OnDestroy",
         [] {
             // Named still finds A right after the call because removal waits for the end of the
             // frame. Callbacks run by phase: OnDisable for parent and child, then OnDestroy for
             // both.
             Destroy(Named("A"));
             Log().push_back(Named("A") ? "still there" : "gone");
             Frame();
             Log().push_back(Named("A") ? "still there" : "gone");
         },
         "still there a.OnDisable b.OnDisable a.OnDestroy b.OnDestroy | gone"},
        {"destroy after a delay of game time",
         [] {
             // After two frames 0.033 s have passed, which is short of 0.04. After the third it is
             // 0.05, so the callbacks fall between the second and third bars.
             Destroy(Named("A"), 0.04f);  // frames are 1/60 s
             Frame();
             Frame();
             Frame();
             Frame();
         },
         "| | a.OnDisable b.OnDisable a.OnDestroy b.OnDestroy | |"},
        {"an object inactive in content is destroyed without callbacks",
         [] {
             // C was never awakened, so there is nothing to pair an OnDisable or OnDestroy with,
             // and the log holds just the frame mark.
             DestroyImmediate(Named("C"));
             Frame();
         },
         "|"},
        {"unload: every OnDisable, then every OnDestroy, all objects still there meanwhile",
         [] {
             // The unload is carried out during the first frame. The second shows that nothing
             // more follows.
             SceneManager::UnloadSceneAsync("Main");
             Frame();
             Frame();
         },
         "a.OnDisable b.OnDisable a.OnDestroy b.OnDestroy | |"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from a fresh engine, as rows destroy or unload the objects that others
        // need.
        ResetEngineForTests();
        LoadSceneText("Main", kScene);
        // Uses up the pending Start calls of a and b; otherwise they would show up in the
        // scenario's log.
        Engine::Step();
        Log().clear();
        c.act();
        EXPECT_EQ(Joined(), c.expected);
        Log().clear();
    }
}

TEST(Lifecycle, InstantiateMidFrameAwakensAtOnceAndStartsNextFrame) {
    AddContent("templates/Spawned.template.json",
               R"({"name": "Spawned", "components": [{"type": "Test.Rec", "label": "s", "logUpdate": true}]})");
    LoadSceneText("Main", R"([{"components": [{"type": "Test.Rec", "label": "p",
                               "spawn": {"template": "templates/Spawned.template.json"}}]}])");
    Engine::Step();  // p.Start; p.Update spawns
    Log().clear();
    Engine::Step();
    Log().push_back("|");
    Engine::Step();
    // The spawned object's Awake and OnEnable ran in the frame that was cleared. Rec resets its
    // spawn handle before instantiating, so p spawns once, and p adds no entries because its
    // logUpdate is off.
    EXPECT_EQ(Joined(), "s.Start s.Update | s.Update");
}

TEST(Lifecycle, UnloadKeepsEveryObjectAliveUntilEveryOnDestroyHasRun) {
    // The list is static and outlives the components, which is what lets it be read after the
    // unload.
    Rec::seenInDestroy.clear();
    LoadSceneText("Main", kScene);
    SceneManager::UnloadSceneAsync("Main");
    Engine::Steps(2);
    // b refers to a; a is destroyed in the same unload but still exists during b's OnDestroy.
    EXPECT_EQ(Rec::seenInDestroy, (std::vector<std::string>{"a sees nothing and self", "b sees other and self"}));
}

namespace {
// Two classes that declare where they run in each frame phase.
class Early : public Behaviour {
    ENGINE_CLASS(Early, Behaviour)
public:
    void Update() override { Log().push_back("early.Update"); }
    void LateUpdate() override { Log().push_back("early.LateUpdate"); }
};
class Late : public Behaviour {
    ENGINE_CLASS(Late, Behaviour)
public:
    void Update() override { Log().push_back("late.Update"); }
    void LateUpdate() override { Log().push_back("late.LateUpdate"); }
};
// Lower values run first, so -10 comes before 10, and a class without an order of its own needs no
// entry here.
ENGINE_REGISTER(Early, "Test.Early") { r.ExecutionOrder(-10); }
ENGINE_REGISTER(Late, "Test.Late") { r.ExecutionOrder(10); }
// A plain interface with no engine base class, used to show that component lookup and handles work
// through such types as well.
struct IPing {
    virtual ~IPing() = default;
    virtual int Ping() = 0;
};
class Pinger : public Behaviour, public IPing {
    ENGINE_CLASS(Pinger, Behaviour)
public:
    int Ping() override { return 7; }
};
ENGINE_REGISTER(Pinger, "Test.Pinger") {}
}  // namespace

TEST(Lifecycle, ExecutionOrderBeatsCreationOrderInEveryPhase) {
    // Late is created first on purpose: by creation order the log would begin with "late.Update".
    GameObject::Create("l")->AddComponent<Late>();
    GameObject::Create("e")->AddComponent<Early>();
    Engine::Step();
    // The order applies within a phase: both Update calls come before either LateUpdate.
    EXPECT_EQ(Joined(), "early.Update late.Update early.LateUpdate late.LateUpdate");
}

TEST(Lifecycle, PauseReachesOnlyLiveComponentsAndInterfacesAreFound) {
    LoadSceneText("Main", kScene);
    Log().clear();
    Engine::NotifyPause(true);
    EXPECT_EQ(Joined(), "a.Paused b.Paused") << "c is inactive";
    GameObject* go = GameObject::Create("p");
    go->AddComponent<Pinger>();
    // Looks the component up by an interface it implements, not by its registered class.
    IPing* ping = go->GetComponent<IPing>();
    ASSERT_NE(ping, nullptr);
    // The handle is made from the interface pointer, yet must still follow the lifetime of the
    // component behind it.
    Ref<IPing> kept(ping);
    EXPECT_EQ(kept->Ping(), 7);
    DestroyImmediate(go);
    EXPECT_FALSE(kept) << "interface handles read as missing too";
}
