// Designer-bound event lists: each argument kind, the raised value, and a missing target.
#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/log/LogCapture.h"
#include "tests/engine/core/Recorder.h"

using namespace engine;
using namespace enginetest;

namespace {

// The values must agree with the name table in ENGINE_DEFINE_ENUM below, since content picks a
// mood by name: "Angry" has to arrive at TakeMood as 1.
enum class Mood { Calm, Angry };
ENGINE_DECLARE_ENUM(Mood);
ENGINE_DEFINE_ENUM(Mood, "Test.Mood", {{"Calm", 0}, {"Angry", 1}})

class Sink : public Behaviour {
    ENGINE_CLASS(Sink, Behaviour)
public:
    // Shared by the handlers below, so one vector shows both which handler ran and in what order.
    std::vector<std::string> got;
    void Plain() { got.push_back("plain"); }
    void TakeBool(bool b) { got.push_back(b ? "true" : "false"); }
    void TakeInt(int i) { got.push_back("int " + std::to_string(i)); }
    // Scales by ten and truncates to get a short, stable text: 1.5 becomes "float 15" and 2.5
    // becomes "float 25". Both are exact in binary, so truncation can't drop a digit.
    void TakeFloat(float f) { got.push_back("float " + std::to_string(int(f * 10))); }
    void TakeString(std::string s) { got.push_back("string " + s); }
    void TakeMood(Mood m) { got.push_back(m == Mood::Angry ? "angry" : "calm"); }
    void TakeObject(GameObject* go) { got.push_back("object " + (go ? go->name() : std::string("null"))); }
};
// The strings here are what the "handler" entries in content refer to, so renaming one means
// changing the JSON in the tests as well.
ENGINE_REGISTER(Sink, "Test.Sink") {
    r.Handler("Plain", &Sink::Plain);
    r.Handler("TakeBool", &Sink::TakeBool);
    r.Handler("TakeInt", &Sink::TakeInt);
    r.Handler("TakeFloat", &Sink::TakeFloat);
    r.Handler("TakeString", &Sink::TakeString);
    r.Handler("TakeMood", &Sink::TakeMood);
    r.Handler("TakeObject", &Sink::TakeObject);
}

class Source : public Behaviour {
    ENGINE_CLASS(Source, Behaviour)
public:
    EventList<> onPlain;
    // Carries a float per raise, which a content entry receives by giving "dynamic" as its
    // argument instead of a fixed value.
    EventList<float> onValue;
};
ENGINE_REGISTER(Source, "Test.Source") {
    r.Field("onPlain", &Source::onPlain);
    r.Field("onValue", &Source::onValue);
}

}  // namespace

TEST(EventLists, EveryArgumentKindReachesItsHandlerInOrder) {
    // Targets are given both as the component id "sink" and as the object id "sinkObj". The
    // TakeBool entry names the object, yet has to reach the Sink component on it, while SetActive
    // is a handler of the object itself.
    LoadSceneText("Main", R"([
      {"id": "sinkObj", "name": "SinkObj", "components": [{"type": "Test.Sink", "id": "sink"}]},
      {"name": "Src", "components": [{"type": "Test.Source",
        "onPlain": [
          {"target": {"ref": "sink"}, "handler": "Plain"},
          {"target": {"ref": "sinkObj"}, "handler": "TakeBool", "arg": {"bool": true}},
          {"target": {"ref": "sink"}, "handler": "TakeInt", "arg": {"int": 3}},
          {"target": {"ref": "sink"}, "handler": "TakeFloat", "arg": {"float": 1.5}},
          {"target": {"ref": "sink"}, "handler": "TakeString", "arg": {"string": "hi"}},
          {"target": {"ref": "sink"}, "handler": "TakeMood", "arg": {"enum": "Angry"}},
          {"target": {"ref": "sink"}, "handler": "TakeObject", "arg": {"object": {"ref": "sinkObj"}}},
          {"target": {"ref": "sinkObj"}, "handler": "SetActive", "arg": {"bool": false}}
        ],
        "onValue": [{"target": {"ref": "sink"}, "handler": "TakeFloat", "arg": "dynamic"}]}]}
    ])");
    auto* src = GameObject::Find("Src")->GetComponent<Source>();
    auto* sink = GameObject::Find("SinkObj")->GetComponent<Sink>();
    int codeCalls = 0;
    // A listener added from code shares the list with the entries bound in content, so one Invoke
    // has to run both kinds.
    src->onPlain.AddListener([&] { ++codeCalls; });
    src->onPlain.Invoke();
    // SinkObj was already deactivated by the last onPlain entry, so "float 25" also shows that
    // handlers still run on an inactive target.
    src->onValue.Invoke(2.5f);
    EXPECT_EQ(sink->got, (std::vector<std::string>{"plain", "true", "int 3", "float 15", "string hi", "angry",
                                                   "object SinkObj", "float 25"}));
    EXPECT_EQ(codeCalls, 1);
    EXPECT_FALSE(sink->gameObject()->activeSelf()) << "GameObject handlers bind too";
}

TEST(EventLists, ADestroyedTargetIsLoggedAndSkipped) {
    LoadSceneText("Main", R"([
      {"name": "SinkObj", "components": [{"type": "Test.Sink", "id": "sink"}]},
      {"name": "Other", "components": [{"type": "Test.Sink", "id": "other"}]},
      {"name": "Src", "components": [{"type": "Test.Source", "onPlain": [
          {"target": {"ref": "sink"}, "handler": "Plain"}, {"target": {"ref": "other"}, "handler": "Plain"}]}]}
    ])");
    auto* other = GameObject::Find("Other")->GetComponent<Sink>();
    // Removes the first target before the raise, leaving the first entry with a dead reference and
    // the second one intact.
    DestroyImmediate(GameObject::Find("SinkObj"));
    LogCapture logs;
    // Keeps the expected warning off the console; LogCapture still records it. The console is
    // switched back on right after the raise.
    Debug::SetConsoleEnabled(false);
    GameObject::Find("Src")->GetComponent<Source>()->onPlain.Invoke();
    Debug::SetConsoleEnabled(true);
    EXPECT_TRUE(logs.Has(LogLevel::Warning, "'Plain' skipped"));
    // The entry after the dead one still ran, so a missing target doesn't end the raise.
    EXPECT_EQ(other->got, (std::vector<std::string>{"plain"}));
}

TEST(EventLists, InstantiatedCopiesCallTheCopiedTargets) {
    AddContent("templates/Pair.template.json", R"({"name": "Pair", "components": [
        {"type": "Test.Sink", "id": "sink"},
        {"type": "Test.Source", "onPlain": [{"target": {"ref": "sink"}, "handler": "Plain"}]}]})");
    std::string error;
    GameObject* proto = ContentDatabase::FindTemplate("templates/Pair.template.json", error);
    ASSERT_NE(proto, nullptr) << error;
    GameObject* a = Instantiate(proto);
    GameObject* b = Instantiate(proto);
    // Raises on the second copy alone. The "sink" reference must have been remapped to b's own
    // Sink; if it pointed at the template or at the first copy, one of the two checks below would
    // fail.
    b->GetComponent<Source>()->onPlain.Invoke();
    EXPECT_TRUE(a->GetComponent<Sink>()->got.empty());
    EXPECT_EQ(b->GetComponent<Sink>()->got.size(), 1u);
    EXPECT_EQ(b->name(), "Pair(Clone)");
}
