// The event bus: matching by identifier, entry order, who hears a send, payloads.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/content/ContentDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"
#include "engine/log/LogCapture.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/EventReceiver.h"
#include "game/core/events/EventSender.h"
#include "tests/support/TestLog.h"

using namespace engine;

namespace bustest {

using testsupport::Joined;
using testsupport::Log;

// The handlers the receivers' entries are bound to.
class Target : public Behaviour {
    ENGINE_CLASS(Target, Behaviour)
  public:
    // Filled from the scene with the "game_over" event, so a handler can send a second event while
    // the first is still being delivered.
    Ref<EventInfo> nested;
    void Record(std::string label) { Log().push_back(label); }
    void RecordPayload(Object* payload) {
        // A null payload gets its own text, so the log tells a send without payload from a handler
        // that did not run.
        Log().push_back(payload ? "payload:" + payload->name() : "payload:null");
    }
    void DisableReceiver(EventReceiver* r) { r->Behaviour::SetEnabled(false); }
    // Sends from inside a handler. The inner event's log entries must appear between those of the
    // outer one, before "r2.boost".
    void SendNested() { EventManager::SendEvent(nested.get()); }
};

// The names given here are the ones the scene text uses under "handler" and "nested", so both
// sides have to change together.
ENGINE_REGISTER(Target, "BusTest.Target") {
    r.Field("nested", &Target::nested);
    r.Handler("Record", &Target::Record);
    r.Handler("RecordPayload", &Target::RecordPayload);
    r.Handler("DisableReceiver", &Target::DisableReceiver);
    r.Handler("SendNested", &Target::SendNested);
}
ENGINE_ON_TEST_RESET() {
    Log().clear();
}

// Content errors become test failures but do not stop the test, so all errors of a file are shown.
void Add(const std::string& path, const std::string& text) {
    ContentErrors errors;
    ContentDatabase::AddFile(path, text, errors);
    for (const auto& e : errors)
        ADD_FAILURE() << e.ToString();
}

// Builds one action for an entry: Record("r1.died") calls the handler Record on the object "t"
// with the string "r1.died". The label is not escaped, so it must hold no quotes or backslashes.
std::string Record(const char* label) {
    return std::string(R"({"target": {"ref": "t"}, "handler": "Record", "arg": {"string": ")") + label +
           "\"}}";
}
// Builds one receiver entry, with the asset's short name turned into its path. Several actions are
// passed as one string joined by commas.
std::string Entry(const char* asset, const std::string& actions) {
    return std::string(R"({"_eventInfo": {"asset": "data/)") + asset + R"(.asset.json"}, "_action": [)" +
           actions + "]}";
}

// Loads one scene with three receivers and a sender. R1, R2 and R3 stand in that order in the
// scene, and the expected logs depend on it.
class EventBus : public ::testing::Test {
  protected:
    // Runs before each test and is also called by hand for the rows of the table, so it must be
    // able to build everything again after a reset.
    void SetUp() override {
        Add("data/died.asset.json", R"({"type": "EventInfo", "_id": "npc_died"})");
        // A different asset with the same identifier as the one above, so matching by asset and
        // matching by identifier give different results.
        Add("data/died2.asset.json", R"({"type": "EventInfo", "_id": "npc_died"})");
        Add("data/boost.asset.json", R"({"type": "EventInfo", "_id": "boost"})");
        Add("data/over.asset.json", R"({"type": "EventInfo", "_id": "game_over"})");
        // Used in R1's first entry. R1 hears the event before R2, so R2 is disabled while the same
        // send has yet to reach it.
        const std::string disableR2 =
            R"({"target": {"ref": "t"}, "handler": "DisableReceiver", "arg": {"object": {"ref": "r2"}}})";
        // Used by R3 on itself, ahead of its own remaining action and entry.
        const std::string disableR3 =
            R"({"target": {"ref": "t"}, "handler": "DisableReceiver", "arg": {"object": {"ref": "r3"}}})";
        const std::string payload =
            R"({"target": {"ref": "t"}, "handler": "RecordPayload", "arg": "dynamic"})";
        const std::string nested = R"({"target": {"ref": "t"}, "handler": "SendNested"})";
        Add("scenes/Bus.scene.json", R"({"name": "Bus", "objects": [
          {"id": "tgo", "name": "Target", "components": [{"type": "BusTest.Target", "id": "t",
            "nested": {"asset": "data/over.asset.json"}}]},
          {"name": "R1", "components": [{"type": "EventReceiver", "id": "r1", "_actionInfos": [)" +
                                         Entry("died", Record("r1.died") + "," + disableR2) + "," +
                                         Entry("boost", Record("r1.boost") + "," + payload) + "," +
                                         Entry("died2", Record("r1.died2")) + "," +
                                         Entry("over", Record("r1.over")) + "," +
                                         Entry("died", Record("r1.died-again")) + R"(]}]},
          {"name": "R2", "components": [{"type": "EventReceiver", "id": "r2", "_actionInfos": [)" +
                                         Entry("died", Record("r2.died")) + "," +
                                         Entry("boost", nested + "," + Record("r2.boost")) + R"(]}]},
          {"name": "R3", "components": [{"type": "EventReceiver", "id": "r3", "_actionInfos": [)" +
                                         Entry("over", disableR3 + "," + Record("r3.over")) + "," +
                                         Entry("over", Record("r3.over2")) + R"(]}]},
          {"name": "Sender", "components": [{"type": "EventSender", "id": "s", "_eventInfo": {"asset": "data/boost.asset.json"}}]}]})");
        auto op = SceneManager::LoadSceneAsync("Bus", LoadSceneMode::Single);
        // Loading is asynchronous and advances with the engine's frames, so the loop steps until
        // it is done, but at most five times. A load that hangs then fails the assertion below.
        for (int i = 0; i < 5 && !op->isDone(); ++i)
            Engine::Step();
        ASSERT_TRUE(op->isDone());
        Log().clear();
    }
    // A missing asset and one of another type both give null here, which is recorded as a failure
    // with the lookup's error text.
    static EventInfo* Info(const char* name) {
        std::string error;
        auto* info = dynamic_cast<EventInfo*>(
            ContentDatabase::FindAsset(std::string("data/") + name + ".asset.json", error));
        EXPECT_NE(info, nullptr) << error;
        return info;
    }
};

}  // namespace bustest

using namespace bustest;

TEST_F(EventBus, Sends) {
    struct Row {
        const char* name;
        std::function<void()> act;
        const char* heard;
    };
    // The heard column is the full log in order, so it checks who heard the event, who did not,
    // and in which sequence.
    const Row rows[] = {
        {"every matching entry runs in array order, equal identifiers match; a receiver disabled by an "
         "earlier "
         "handler of the same send still hears it",
         [] { EventManager::SendEvent(Info("died")); }, "r1.died r1.died2 r1.died-again r2.died"},
        {"the other asset with the same identifier matches the same entries",
         [] { EventManager::SendEvent(Info("died2")); }, "r1.died r1.died2 r1.died-again r2.died"},
        {"a disabled receiver hears nothing",
         [] {
             // The first send makes R1 disable R2. The log is cleared in between, so the row shows
             // the second send alone, which no longer reaches R2.
             EventManager::SendEvent(Info("died"));
             Log().clear();
             EventManager::SendEvent(Info("died"));
         },
         "r1.died r1.died2 r1.died-again"},
        {"a receiver that disables itself still runs its other selected entries",
         [] {
             // In the first send R3 disables itself and still logs both of its entries. The second
             // reaches R1 alone, which adds the last "r1.over".
             EventManager::SendEvent(Info("over"));
             EventManager::SendEvent(Info("over"));
         },
         "r1.over r3.over r3.over2 r1.over"},
        {"a handler's nested send runs before the first send returns; the sender's Send() carries null",
         [] { GameObject::Find("Sender")->GetComponent<EventSender>()->Send(); },
         "r1.boost payload:null r1.over r3.over r3.over2 r2.boost"},
        {"the payload reaches dynamic handlers",
         [] { EventManager::SendEvent(Info("boost"), GameObject::Find("Target")); },
         "r1.boost payload:Target r1.over r3.over r3.over2 r2.boost"},
        {"inactive receivers hear nothing",
         [] {
             for (const char* n : {"R1", "R2", "R3"})
                 GameObject::Find(n)->SetActive(false);
             EventManager::SendEvent(Info("died"));
             // Stronger than an empty log: the inactive receivers have given up their
             // subscriptions and are not just ignoring the event.
             EXPECT_FALSE(EventManager::GlobalSendEvent.HasSubscribers());
         },
         ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Rows disable receivers and deactivate objects, so each starts from a reset engine and a
        // newly loaded scene. The reset also discards what the fixture loaded before the test
        // body.
        ResetEngineForTests();
        SetUp();
        row.act();
        EXPECT_EQ(Joined(), row.heard);
    }
}

TEST_F(EventBus, MissingEventsAreReportedAndSendNothing) {
    LogCapture logs;
    EventManager::SendEvent(nullptr);
    EXPECT_TRUE(logs.Has(LogLevel::Error, "SendEvent was given no event"));
    // The sender is created in code and given no event, so Send has nothing to pass on and must
    // report that itself.
    auto* sender = GameObject::Create("Loose")->AddComponent<EventSender>();
    sender->Send();
    EXPECT_TRUE(logs.Has(LogLevel::Error, "has no _eventInfo"));
    EXPECT_EQ(Joined(), "");
}

// A plain test without the fixture, so the scene below is the one it loads and the receivers of
// the Bus scene are not there.
TEST(EventBusContent, AReceiverEntryWithoutAnEventIsReportedAndNeverRuns) {
    Add("scenes/Bad.scene.json", R"({"name": "Bad", "objects": [
      {"name": "R", "components": [{"type": "EventReceiver", "_actionInfos": [{"_eventInfo": null, "_action": []}]}]}]})");
    // The capture starts before the load, because the broken entry is reported while the scene
    // comes up, before any event is sent.
    LogCapture logs;
    auto op = SceneManager::LoadSceneAsync("Bad", LoadSceneMode::Single);
    for (int i = 0; i < 5 && !op->isDone(); ++i)
        Engine::Step();
    EXPECT_TRUE(logs.Has(LogLevel::Error, "entry 0 of _actionInfos names no event"));
    EventInfo info;
    info._id = "";
    EventManager::SendEvent(&info);  // an empty identifier must not match the entry without an event
    EXPECT_EQ(Joined(), "");
}
