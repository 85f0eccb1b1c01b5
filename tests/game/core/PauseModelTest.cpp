// The pause model: votes of the controller beside other clients, start states, batched container events,
// registration before the container exists.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/content/ContentDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"
#include "engine/log/LogCapture.h"
#include "game/core/pause/PauseObject.h"
#include "game/core/pause/PauseObjectsContainer.h"
#include "game/core/pause/PauseObjectsStateController.h"

using namespace engine;

namespace {

// Builds small levels, from JSON or by hand, and checks how pause votes add up. A pause object is
// off while at least one client holds a vote against it, and the components it lists follow it.
// The container counts the objects and gathers their state changes into events raised in its frame
// step, while the controller is one more client that can vote on all of them at once. The later
// tests put a pause object before its container, and let a hit withdraw the controller's vote. The
// fixtures step the engine after building, because a pause object reads as paused until its first
// frame.
constexpr int kNpcs = 10;

// A content error marks the test as failed but does not stop it, so all errors of a file are
// listed.
void Add(const std::string& path, const std::string& text) {
    ContentErrors errors;
    ContentDatabase::AddFile(path, text, errors);
    for (const auto& e : errors)
        ADD_FAILURE() << e.ToString();
}

// A level with a container, its controller and ten NPCs whose pause objects drive their "AI" toggles;
// NPCs 0 and 1 also share one toggle that both list.
class PauseModel : public ::testing::Test {
  protected:
    // With false, new objects start running, which is the state the rows of the first test begin
    // from.
    void SetUp() override { Load(false); }

    void Load(bool pauseNew) {
        std::string objects =
            R"({"name": "Services", "components": [{"type": "PauseObjectsContainer", "id": "c"},
            {"type": "PauseObjectsStateController", "pauseObjectsContainer": {"ref": "c"}, "pauseNewPauseObjects": )" +
            std::string(pauseNew ? "true" : "false") + R"(}]},
            {"name": "Shared", "components": [{"type": "AToggleableEnabled", "id": "shared"}]})";
        for (int i = 0; i < kNpcs; ++i) {
            std::string n = std::to_string(i);
            // For NPC 1 this gives ai1 and shared, for NPC 2 only ai2. The ids must match those of
            // the toggles written below.
            std::string list =
                "{\"ref\": \"ai" + n + "\"}" + (i < 2 ? std::string(", {\"ref\": \"shared\"}") : "");
            objects += R"(, {"name": "Npc)" + n +
                       R"(", "components": [{"type": "PauseObject", "pauseComponents": [)" + list +
                       R"(]}, {"type": "AToggleableEnabled", "id": "ai)" + n + R"("}]})";
        }
        Add("scenes/Pause.scene.json", R"({"name": "Pause", "objects": [)" + objects + "]}");
        auto op = SceneManager::LoadSceneAsync("Pause", LoadSceneMode::Single);
        // The limit makes a load that never finishes fail the assertion below instead of hanging
        // the test.
        for (int i = 0; i < 5 && !op->isDone(); ++i)
            Engine::Step();
        ASSERT_TRUE(op->isDone());
        // One more frame lets the pause objects leave their initial paused reading and pass their
        // state on to their toggles.
        Engine::Step();
        // Made after the load, since loading in Single mode replaces the objects of the scene
        // before. A plain component is enough, as a vote is only tied to its identity.
        cage = GameObject::Create("Cage")->AddComponent<Behaviour>();
    }

    // Looks the object up by name on each call, so it stays right after a reload but finds nothing
    // once the NPC is inactive.
    static PauseObject* P(int i) {
        return GameObject::Find("Npc" + std::to_string(i))->GetComponent<PauseObject>();
    }
    // The NPC's own toggle, listed after its pause object (which is a toggle too).
    static AToggleable* Ai(int i) {
        // The index rests on the component order in the scene text. With the two swapped, this
        // would return the pause object itself, and comparing both state strings would prove
        // nothing.
        return GameObject::Find("Npc" + std::to_string(i))->GetComponents<AToggleableEnabled>()[1];
    }
    static PauseObjectsStateController& Ctl() { return *PauseObjectsStateController::Instance; }
    static PauseObjectsContainer& Box() { return *PauseObjectsContainer::Instance; }
    // "1" running, "0" paused, for every NPC's pause object.
    static std::string States() {
        std::string s;
        for (int i = 0; i < kNpcs; ++i)
            s += P(i)->IsEnabled() ? "1" : "0";
        return s;
    }
    // Uses the same digits and order as States(), so both can be compared with one expected
    // string.
    static std::string AiStates() {
        std::string s;
        for (int i = 0; i < kNpcs; ++i)
            s += Ai(i)->IsEnabled() ? "1" : "0";
        return s;
    }

  public:
    Component* cage = nullptr;  // another client that keeps objects paused
};

}  // namespace

TEST_F(PauseModel, VotesOfTheControllerBesideOtherClients) {
    struct Row {
        const char* name;
        std::function<void(PauseModel&)> act;
        const char* states;
        int pausedByController;
        int countIncludingControllers;  // GetAllPauseObjectsCountIncludePausedIfByClient(controller)
    };
    // The last column counts the objects that run or carry the controller's vote. In the final row
    // the cage holds 3 and 4 and the controller holds 4 and 5, while its vote on 6 is taken back.
    // Three objects are paused, two of them by the controller, and only 3 drops out of the count,
    // which gives 9.
    const Row rows[] = {
        {"pause all", [](PauseModel&) { Ctl().PauseAll(); }, "0000000000", 10, 10},
        {"pause all, unpause all: every object runs again",
         [](PauseModel&) {
             Ctl().PauseAll();
             Ctl().UnPauseAll();
         },
         "1111111111", 0, 10},
        {"an object another client paused stays paused after unpause all",
         [](PauseModel& t) {
             P(3)->Disable(t.cage);
             Ctl().PauseAll();
             Ctl().UnPauseAll();
         },
         "1110111111", 0, 9},
        {"unpause-paused leaves the same states as unpause all",
         [](PauseModel& t) {
             P(3)->Disable(t.cage);
             Ctl().PauseAll();
             Ctl().UnPausePaused();
         },
         "1110111111", 0, 9},
        {"unpause target withdraws only the controller's vote",
         [](PauseModel& t) {
             P(3)->Disable(t.cage);
             Ctl().PauseTarget(P(3));
             Ctl().UnPauseTarget(P(3));
         },
         "1110111111", 0, 9},
        {"the paused-by-controller count ignores other clients' pauses",
         [](PauseModel& t) {
             P(3)->Disable(t.cage);
             P(4)->Disable(t.cage);
             Ctl().PauseTarget(P(4));
             Ctl().SetPausedTarget(P(5), true);
             Ctl().SetPausedTarget(P(6), true);
             Ctl().SetPausedTarget(P(6), false);
         },
         "1110001111", 2, 9},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ResetEngineForTests();
        // The setup builds a new level and a new cage. The actions take the fixture as a parameter
        // and read its cage when they run, so they use the new one.
        SetUp();
        row.act(*this);
        EXPECT_EQ(States(), row.states);
        EXPECT_EQ(AiStates(), row.states) << "the listed components follow their pause object";
        EXPECT_EQ(Ctl().GetPausedByControllerCount(), row.pausedByController);
        EXPECT_EQ(Box().GetAllPauseObjectsCountIncludePausedIfByClient(&Ctl()),
                  row.countIncludingControllers);
        const std::string states = row.states;
        // The container's counts are derived from the state string: "1110001111" has three zeros,
        // so 3 are paused, 7 run and the total stays 10.
        int paused = int(std::count(states.begin(), states.end(), '0'));
        EXPECT_EQ(Box().GetPausedCount(), paused);
        EXPECT_EQ(Box().GetUnPausedCount(), kNpcs - paused);
        EXPECT_EQ(Box().GetAllPauseObjectsCount(), kNpcs);
    }
}

TEST_F(PauseModel, AComponentListedByTwoPauseObjectsStaysOffWhileEitherPauses) {
    AToggleable* shared = GameObject::Find("Shared")->GetComponent<AToggleableEnabled>();
    // Each pause object votes on the shared toggle as a client of its own. Releasing NPC 0
    // withdraws one of the two votes, and the toggle comes back only when the second goes too; a
    // plain on/off flag would already switch it on after the first.
    Ctl().PauseTarget(P(0));
    Ctl().PauseTarget(P(1));
    Ctl().UnPauseTarget(P(0));
    EXPECT_TRUE(shared->IsDisabled());
    Ctl().UnPauseTarget(P(1));
    EXPECT_TRUE(shared->IsEnabled());
}

TEST_F(PauseModel, StateChangesRaiseOnePairOfContainerEventsPerFrame) {
    int any = 0, updated = 0, added = 0;
    Box().OnAnyPauseObjectUpdated.Subscribe([&] { ++any; });
    Box().OnUpdated.Subscribe([&] { ++updated; });
    Box().OnAddedObject.Subscribe([&](PauseObject*) { ++added; });

    Ctl().PauseAll();
    // PauseAll changed ten objects, yet neither event has been raised so far. The step below turns
    // all ten changes into one call of each.
    EXPECT_EQ(any + updated, 0) << "changes are only noted until the container's frame step";
    Engine::Step();
    EXPECT_EQ(any, 1);
    EXPECT_EQ(updated, 1);
    Engine::Step();
    EXPECT_EQ(any, 1) << "the flag is cleared every frame";

    // NPC 0 registered itself when the level loaded, so this call must be recognised as a repeat.
    Box().AddPauseObject(P(0));
    EXPECT_EQ(added, 0) << "registering a listed object twice raises nothing";
    EXPECT_EQ(updated, 1);

    int removed = 0;
    // Taken before the object is switched off, because P() could not find it by name afterwards.
    PauseObject* first = P(0);
    Box().OnRemovedObject.Subscribe([&](PauseObject* p) {
        ++removed;
        EXPECT_EQ(p, first);
    });
    // Switching the object off unregisters it within this call; no engine step comes before the
    // checks. OnUpdated thus goes from 1 to 2 outside the batching that state changes go through.
    first->gameObject()->SetActive(false);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(updated, 2) << "a removal raises OnUpdated at once";
    EXPECT_EQ(Box().GetAllPauseObjectsCount(), kNpcs - 1);
    // The listeners capture this test's locals; the level's teardown must not reach them.
    Box().OnRemovedObject.Clear();
    Box().OnUpdated.Clear();
}

TEST_F(PauseModel, StartStateOfNewObjects) {
    struct Row {
        bool pauseNew;
        bool override_;
        bool overridePaused;
        bool startsPaused;
    };
    // The object's own setting wins if the override is on, otherwise the controller's default
    // applies. So {true, true, false} starts running although new objects are to be paused, and
    // {false, true, true} starts paused although they are not.
    const Row rows[] = {
        {false, false, false, false}, {true, false, false, true}, {true, true, false, false},
        {false, true, true, true},    {true, true, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "pauseNew " << row.pauseNew << " override " << row.override_
                                        << " paused " << row.overridePaused);
        ResetEngineForTests();
        // Called directly and not through SetUp(), which would build the level with false in each
        // row.
        Load(row.pauseNew);
        GameObject* go = GameObject::Create("New");
        // Registration happens on activation and reads the override fields, so they must be set
        // while the object is still inactive.
        go->SetActive(false);
        auto* p = go->AddComponent<PauseObject>();
        auto* ai = go->AddComponent<AToggleableEnabled>();
        p->pauseComponents.emplace_back(ai);
        p->overrideDefaultOnStartState = row.override_;
        p->overridenIsPausedOnStart = row.overridePaused;
        go->SetActive(true);
        EXPECT_TRUE(p->IsDisabled()) << "a pause object reads paused before its first frame";
        // At this point the object reads paused in each row, so only the controller's own vote can
        // tell the rows apart.
        EXPECT_EQ(p->GetIsDisabledByClient(&Ctl()), row.startsPaused) << "the vote is cast at registration";
        Engine::Step();
        EXPECT_EQ(p->IsDisabled(), row.startsPaused);
        EXPECT_EQ(ai->IsDisabled(), row.startsPaused) << "the first frame passes the state on";
    }
}

TEST(PauseModelRegistration, APauseObjectEnabledBeforeTheContainerRegistersWhenItAppears) {
    LogCapture logs;
    auto* p = GameObject::Create("Early")->AddComponent<PauseObject>();
    Engine::Step();
    // With no container to register with, the object warns and keeps waiting instead of giving up.
    EXPECT_EQ(logs.Count(LogLevel::Warning, "PauseObjectsContainer was not initialized yet!"), 1);
    auto* container = GameObject::Create("Container")->AddComponent<PauseObjectsContainer>();
    Engine::Step();
    // The second step brings one more warning although the container now exists, but the object is
    // registered by the end of it.
    EXPECT_EQ(logs.Count(LogLevel::Warning, "PauseObjectsContainer was not initialized yet!"), 2);
    ASSERT_EQ(container->GetAllPauseObjectsCount(), 1);
    EXPECT_EQ(container->GetPauseObjects()[0].get(), p);
    Engine::Steps(3);
    // Three further steps add no warning, so the waiting has ended with the registration.
    EXPECT_EQ(logs.Count(LogLevel::Warning, "PauseObjectsContainer was not initialized yet!"), 2);
}

TEST(PauseModelRegistration, AContainerCreatedLaterInTheSameFrameCostsOneWarning) {
    LogCapture logs;
    GameObject::Create("Early")->AddComponent<PauseObject>();
    // The container comes after the pause object but before any step, so the object still misses
    // it on its first check. One warning is logged, against two when a frame lies between them.
    auto* container = GameObject::Create("Container")->AddComponent<PauseObjectsContainer>();
    Engine::Steps(2);
    EXPECT_EQ(logs.Count(LogLevel::Warning, "not initialized"), 1) << "checked again only after one frame";
    EXPECT_EQ(container->GetAllPauseObjectsCount(), 1);
}

#include "game/core/combat/DamageHandler.h"
#include "game/core/pause/UnPauseOnDamage.h"

namespace {

// A shootable NPC whose pause object switches its damage handler off, with a cage that may hold it too.
struct ShotNpc {
    PauseObject* pause = nullptr;
    DamageHandler* damage = nullptr;
    HealthController* health = nullptr;
    Component* cage = nullptr;

    // Without the controller there is still a container, so the pause object registers as usual
    // and only the withdrawing of the vote has nobody to turn to.
    explicit ShotNpc(bool withController) {
        GameObject* level = GameObject::Create("Level");
        // Kept inactive until the controller has its container, since activation starts both
        // components.
        level->SetActive(false);
        auto* container = level->AddComponent<PauseObjectsContainer>();
        if (withController)
            level->AddComponent<PauseObjectsStateController>()->pauseObjectsContainer = container;
        level->SetActive(true);

        GameObject* npc = GameObject::Create("Npc");
        npc->SetActive(false);
        pause = npc->AddComponent<PauseObject>();
        health = npc->AddComponent<HealthController>();
        // The handler sits on a child: UnPauseOnDamage finds both companions below itself.
        GameObject* body = GameObject::Create("Body");
        // The body goes under the inactive NPC before it gets its handler, so the handler too is
        // first enabled when the whole NPC is.
        body->transform()->SetParent(npc->transform(), false);
        damage = body->AddComponent<DamageHandler>();
        // The health sits on the parent and not beside the handler, so the handler is told where
        // it is.
        damage->SetCustomHealthController(health);
        // Listed before activation, so that the first frame already passes the pause state on to
        // the handler.
        pause->pauseComponents.emplace_back(damage);
        npc->AddComponent<UnPauseOnDamage>();
        npc->SetActive(true);
        health->Init(100);
        cage = GameObject::Create("Cage")->AddComponent<Behaviour>();
        // Without this frame the pause object would still read paused, and the row with a running
        // NPC would start from the wrong state.
        Engine::Step();
    }
};

}  // namespace

TEST(UnPauseOnDamage, AHitOnAFrozenObjectWithdrawsTheControllersVote) {
    struct Row {
        const char* name;
        bool withController;
        bool controllerPauses;
        bool cagePauses;
        bool runningAfter;
        float hpAfter;
        bool warned;
    };
    // A paused NPC has its handler off, so the hit takes no health, yet it still reaches
    // UnPauseOnDamage. In the second row the cage's vote remains, so the NPC stays paused at 100.
    // In the third nothing is paused and 100 - 10 leaves 90. In the fourth only the cage holds it
    // and there is no controller to ask, hence the warning.
    const Row rows[] = {
        {"paused by the controller: the hit wakes it and is swallowed", true, true, false, true, 100, false},
        {"also held by another client: stays paused", true, true, true, false, 100, false},
        {"running: the hit lands and nothing changes", true, false, false, true, 90, false},
        {"no controller: a warning, and it stays paused", false, false, true, false, 100, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ResetEngineForTests();
        ShotNpc npc(row.withController);
        // Instance exists only in levels built with a controller, so a row may set
        // controllerPauses only together with withController.
        if (row.controllerPauses) PauseObjectsStateController::Instance->PauseTarget(npc.pause);
        if (row.cagePauses) npc.pause->Disable(npc.cage);
        // Capturing starts after the level is built, so a warning found below comes from the hit.
        LogCapture logs;
        npc.damage->TakeDamage(10);
        EXPECT_EQ(npc.pause->IsEnabled(), row.runningAfter);
        // No step lies between the hit and this check, so waking the NPC must switch the handler
        // back on within the same call.
        EXPECT_EQ(npc.damage->IsEnabled(), row.runningAfter) << "the damage handler follows its pause object";
        EXPECT_EQ(npc.health->Hp(), row.hpAfter);
        EXPECT_EQ(logs.Has(LogLevel::Warning, "no PauseObjectsStateController"), row.warned);
    }
}
