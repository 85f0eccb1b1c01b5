// The toggle model: votes, first-frame announcement, the designer-bound forwarder.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/content/ContentDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"
#include "game/core/state/AToggleableDisabled.h"
#include "game/core/state/AToggleableEnabled.h"
#include "game/core/state/AToggleableEvents.h"
#include "tests/support/ContentHelpers.h"

using namespace engine;

namespace toggletest {

// Writes every notification of a toggleable to one shared log, in the order they arrive.
std::vector<std::string>& Log() {
    // A function-local static is built on first use, so the log is ready whatever order static
    // initialisers run in.
    static std::vector<std::string> log;
    return log;
}

// Logs from the virtual hook, so that the hook's place after the two events can be checked in the
// same list.
class LoggedEnabled : public AToggleableEnabled {
    ENGINE_CLASS(LoggedEnabled, AToggleableEnabled)
  protected:
    void OnStateChanged(bool s) override { Log().push_back(s ? "changed:on" : "changed:off"); }
};

// Receives the forwarder's designer-bound lists.
class EventsTarget : public Behaviour {
    ENGINE_CLASS(EventsTarget, Behaviour)
  public:
    void HandleToggled(bool s) { Log().push_back(s ? "onToggled:on" : "onToggled:off"); }
    void HandleOn() { Log().push_back("onToggledOn"); }
    void HandleOff() { Log().push_back("onToggledOff"); }
};

ENGINE_REGISTER(LoggedEnabled, "ToggleTest.LoggedEnabled") {}
ENGINE_REGISTER(EventsTarget, "ToggleTest.EventsTarget") {
    // These names must match the handler strings in the scene JSON of the forwarder test below.
    // HandleToggled takes the state, which is why its binding there has a dynamic arg; the other
    // two take nothing.
    r.Handler("HandleToggled", &EventsTarget::HandleToggled);
    r.Handler("HandleOn", &EventsTarget::HandleOn);
    r.Handler("HandleOff", &EventsTarget::HandleOff);
}
ENGINE_ON_TEST_RESET() {
    // The log is static and outlives a test. Entries left from one test would break the exact list
    // comparisons of the next.
    Log().clear();
}

// The announced states, as the OnToggled listener heard them.
struct Heard {
    std::vector<bool> states;
    // Packs the states into one digit each, so on, off, on becomes "101" and a table row can give
    // its whole expected sequence as a literal.
    std::string Text() const {
        std::string s;
        for (bool b : states)
            s += b ? "1" : "0";
        return s;
    }
};

// One toggle, two independent voters and what was heard. The listener set up by Build refers back
// to this object, so a Rig must stay in place for as long as its toggle can still notify.
struct Rig {
    AToggleable* toggle = nullptr;
    Component* a = nullptr;
    Component* b = nullptr;
    Heard heard;
};

enum class Kind { Enabled, Disabled };

// The clients are bare Behaviours on objects of their own, since a vote needs nothing from them
// but their identity. The onStart flag goes to disableOnStart or enableOnStart, depending on the
// kind, and has to be set before the first frame to have its effect.
void Build(Rig& rig, Kind kind, bool onStart) {
    GameObject* go = GameObject::Create("Toggle");
    if (kind == Kind::Enabled) {
        auto* t = go->AddComponent<AToggleableEnabled>();
        t->disableOnStart = onStart;
        rig.toggle = t;
    } else {
        auto* t = go->AddComponent<AToggleableDisabled>();
        t->enableOnStart = onStart;
        rig.toggle = t;
    }
    rig.a = GameObject::Create("ClientA")->AddComponent<Behaviour>();
    rig.b = GameObject::Create("ClientB")->AddComponent<Behaviour>();
    // Subscribed before any frame has run, so the first-frame announcement is recorded too.
    rig.toggle->OnToggled.Subscribe([&rig](bool s) { rig.heard.states.push_back(s); });
}

}  // namespace toggletest

using namespace toggletest;

TEST(ToggleModel, VotesAndAnnouncements) {
    using Act = std::function<void(Rig&)>;
    struct Row {
        const char* name;
        Kind kind;
        bool onStart;
        Act beforeFirstFrame;  // runs before the first Engine::Step
        Act afterFirstFrame;
        const char* announced;  // every OnToggled, first frame included ("1" on, "0" off)
        bool finalState;
    };
    const Act none = [](Rig&) {};
    const Row rows[] = {
        {"no clients: on, announced once", Kind::Enabled, false, none, none, "1", true},
        {"disableOnStart: announces on, then off", Kind::Enabled, true, none, none, "10", false},
        {"two disable, one withdraws: stays off; the second withdraws: on", Kind::Enabled, false, none,
         [](Rig& r) {
             // Two votes now hold it off. Withdrawing the first leaves one, so nothing is raised
             // until the second goes. With the first frame's "1" this gives "101": one off for two
             // Disable calls and one on for two Enable calls.
             r.toggle->Disable(r.a);
             r.toggle->Disable(r.b);
             r.toggle->Enable(r.a);
             EXPECT_TRUE(r.toggle->IsDisabled());
             r.toggle->Enable(r.b);
         },
         "101", true},
        {"the same client disabling twice and enabling once: on again", Kind::Enabled, false, none,
         [](Rig& r) {
             // A client counts once however often it votes: the second call adds nothing, so a
             // single Enable is enough to withdraw. A plain counter would still stand at one here
             // and end on "10".
             r.toggle->Disable(r.a);
             r.toggle->Disable(r.a);
             r.toggle->Enable(r.a);
         },
         "101", true},
        {"Enable by a client that never disabled: nothing", Kind::Enabled, false, none,
         [](Rig& r) { r.toggle->Enable(r.a); }, "1", true},
        {"Toggle twice by one client returns to the start", Kind::Enabled, false, none,
         [](Rig& r) {
             // The first Toggle casts this client's vote and the second withdraws it, so no vote
             // is left behind.
             r.toggle->Toggle(r.a);
             r.toggle->Toggle(r.a);
         },
         "101", true},
        {"SetEnabled false then true by one client: back where it was", Kind::Enabled, false, none,
         [](Rig& r) {
             r.toggle->SetEnabled(false, r.a);
             r.toggle->SetEnabled(true, r.a);
         },
         "101", true},
        {"a self vote and a client vote are separate", Kind::Enabled, true, none,
         [](Rig& r) {
             // It is already off by its own vote, so this second vote raises nothing and the text
             // stays at "10".
             r.toggle->Disable(r.a);
             r.toggle->Enable();  // withdraws the disableOnStart vote; the client still holds it off
         },
         "10", false},
        {"AToggleableDisabled, no clients: off, announced once", Kind::Disabled, false, none, none, "0",
         false},
        {"enableOnStart: announces off, then on", Kind::Disabled, true, none, none, "01", true},
        {"AToggleableDisabled is on while any client enables it", Kind::Disabled, false, none,
         [](Rig& r) {
             // The roles are swapped for this kind: Enable casts a vote and Disable withdraws one.
             // The second Enable and the first Disable leave the result as it was, hence "010"
             // from four calls.
             r.toggle->Enable(r.a);
             r.toggle->Enable(r.b);
             r.toggle->Disable(r.a);
             EXPECT_TRUE(r.toggle->IsEnabled());
             r.toggle->Disable(r.b);
         },
         "010", false},
        {"AToggleableDisabled Toggle twice returns to the start", Kind::Disabled, false, none,
         [](Rig& r) {
             r.toggle->Toggle(r.a);
             r.toggle->Toggle(r.a);
         },
         "010", false},
        // Votes before the first frame are recorded silently; the first frame announces their result.
        {"disable before the first frame: first frame announces off only", Kind::Enabled, false,
         [](Rig& r) { r.toggle->Disable(r.a); }, none, "0", false},
        {"disable and withdraw before the first frame: announced on once", Kind::Enabled, false,
         [](Rig& r) {
             // Both calls come before the announcement, so no off is heard in between, and the
             // first frame reports only the outcome.
             r.toggle->Disable(r.a);
             r.toggle->Enable(r.a);
         },
         none, "1", true},
        {"enable before the first frame on AToggleableDisabled: announced on", Kind::Disabled, false,
         [](Rig& r) { r.toggle->Enable(r.a); }, none, "1", true},
        {"an early vote is withdrawn normally afterwards", Kind::Enabled, false,
         [](Rig& r) { r.toggle->Disable(r.a); }, [](Rig& r) { r.toggle->Enable(r.a); }, "01", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from a reset engine, because the toggle of the row before has a listener
        // that refers to a Rig already out of scope.
        ResetEngineForTests();
        Rig rig;
        Build(rig, row.kind, row.onStart);
        row.beforeFirstFrame(rig);
        // This holds for the default-on kind as well, and whatever beforeFirstFrame voted.
        EXPECT_FALSE(rig.toggle->IsEnabled()) << "a toggleable reads off before its first frame";
        EXPECT_EQ(rig.heard.Text(), "") << "nothing is raised before the first frame";
        Engine::Step();
        row.afterFirstFrame(rig);
        // A second frame would bring out an announcement that came late or was repeated, since the
        // text is compared only after it.
        Engine::Step();
        EXPECT_EQ(rig.heard.Text(), row.announced);
        EXPECT_EQ(rig.toggle->IsEnabled(), row.finalState);
        EXPECT_EQ(rig.toggle->IsDisabled(), !row.finalState);
    }
}

TEST(ToggleModel, NotificationsRunInOrderAndCarryTheObject) {
    GameObject* go = GameObject::Create("Toggle");
    auto* t = go->AddComponent<LoggedEnabled>();
    t->OnToggled.Subscribe([](bool s) { Log().push_back(s ? "toggled:on" : "toggled:off"); });
    AToggleable* seen = nullptr;
    t->OnToggleableToggled.Subscribe([&](AToggleable* who, bool s) {
        seen = who;
        Log().push_back(s ? "toggleable:on" : "toggleable:off");
    });
    Engine::Step();
    // Without an argument the toggleable votes for itself, so no client object is needed here.
    t->Disable();
    EXPECT_EQ(seen, t);
    // For both changes the order is the same: OnToggled, then OnToggleableToggled, then the
    // virtual hook. The on triple comes from the first frame and the off triple from Disable.
    EXPECT_EQ(Log(), (std::vector<std::string>{"toggled:on", "toggleable:on", "changed:on", "toggled:off",
                                               "toggleable:off", "changed:off"}));
}

TEST(ToggleModel, DestroyedClientKeepsItOffAndStaysListed) {
    Rig rig;
    Build(rig, Kind::Enabled, false);
    Engine::Step();
    rig.toggle->Disable(rig.a);
    // The client goes without withdrawing its vote. The vote must outlast it, so the count below
    // stays at 1 and the toggle stays off.
    DestroyImmediate(rig.a->gameObject());
    Engine::Steps(2);
    EXPECT_TRUE(rig.toggle->IsDisabled());
    EXPECT_EQ(static_cast<AToggleableEnabled*>(rig.toggle)->GetDisableClientsCount(), 1);
    // A new client that happens to reuse the dead one's memory is a different client.
    Component* fresh = GameObject::Create("Fresh")->AddComponent<Behaviour>();
    // This call withdraws nothing, as the fresh component never voted. Matching clients by address
    // alone could take it for the dead one and turn the toggle on.
    rig.toggle->Enable(fresh);
    EXPECT_TRUE(rig.toggle->IsDisabled());
}

TEST(ToggleModel, ListenerVotingInsideANotificationReEnters) {
    Rig rig;
    Build(rig, Kind::Enabled, false);
    Engine::Step();
    // Whoever hears "off" withdraws the vote again at once.
    rig.toggle->OnToggled.Subscribe([&rig](bool s) {
        // The Enable call runs inside the notification raised by Disable. The recorder from Build
        // was subscribed first, so it notes the off before this listener causes the nested on: "1"
        // from the first frame, then "0", then "1".
        if (!s) rig.toggle->Enable(rig.a);
    });
    rig.toggle->Disable(rig.a);
    EXPECT_EQ(rig.heard.Text(), "101");
    EXPECT_TRUE(rig.toggle->IsEnabled());
}

namespace {
using testsupport::AddContent;
void LoadScene(const std::string& name) {
    auto op = SceneManager::LoadSceneAsync(name, LoadSceneMode::Single);
    // The frame limit makes a load that never finishes fail the assertion instead of hanging. A
    // failed ASSERT leaves only this helper, and the calling test carries on.
    for (int i = 0; i < 5 && !op->isDone(); ++i)
        Engine::Step();
    ASSERT_TRUE(op->isDone());
}
}  // namespace

TEST(ToggleModel, EventsForwarderFromContentRaisesOnToggledFirst) {
    // With disableOnStart the toggle goes on and then off by itself, so one load exercises the
    // three forwarded lists without any vote cast from code.
    AddContent("scenes/Toggles.scene.json", R"({"name": "Toggles", "objects": [
      {"id": "t", "name": "Toggle", "components": [{"type": "AToggleableEnabled", "id": "tog", "disableOnStart": true}]},
      {"id": "target", "name": "Target", "components": [{"type": "ToggleTest.EventsTarget"}]},
      {"name": "Events", "components": [{"type": "AToggleableEvents", "toggleable": {"ref": "tog"},
        "onToggled": [{"target": {"ref": "target"}, "handler": "HandleToggled", "arg": "dynamic"}],
        "onToggledOn": [{"target": {"ref": "target"}, "handler": "HandleOn"}],
        "onToggledOff": [{"target": {"ref": "target"}, "handler": "HandleOff"}]}]}]})");
    LoadScene("Toggles");
    Engine::Step();
    // For each change the general list runs before the list for that state, so a handler on
    // onToggled can rely on being first.
    EXPECT_EQ(Log(),
              (std::vector<std::string>{"onToggled:on", "onToggledOn", "onToggled:off", "onToggledOff"}));
}
