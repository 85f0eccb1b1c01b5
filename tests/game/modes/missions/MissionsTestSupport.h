#pragma once
// Stand-ins for the level script tests: an action and a trigger that write what happens to them into one
// journal, so a test can compare the whole order of plays, stops, events and trigger switches at once.

#include <gtest/gtest.h>

#include <string>

#include "engine/content/ContentDatabase.h"
#include "engine/core/GameObject.h"
#include "game/modes/missions/MyAction.h"
#include "game/modes/missions/MyTrigger.h"
#include "tests/support/ContentHelpers.h"

namespace missionstest {

// Space-separated entries in the order they happened.
struct Journal {
    static inline std::string text;
    static void Add(const std::string& entry) { text += (text.empty() ? "" : " ") + entry; }
    // Everything written since the last call.
    static std::string Take() {
        std::string taken = std::move(text);
        text.clear();
        return taken;
    }
};

// Writes "<label>.play" and "<label>.stop".
class JournalAction : public MyMissions::MyAction {
    ENGINE_CLASS(JournalAction, MyMissions::MyAction)

  public:
    std::string label;
    void Play() override { Journal::Add(label + ".play"); }
    void Stop() override { Journal::Add(label + ".stop"); }
};

// Writes "<label>.on", "<label>.off" and "<label>.init"; fires during its initialisation when asked to.
class JournalTrigger : public MyMissions::MyTrigger {
    ENGINE_CLASS(JournalTrigger, MyMissions::MyTrigger)

  public:
    std::string label;
    bool fireOnInit = false;
    int inits = 0;

  protected:
    void OnEnable() override { Journal::Add(label + ".on"); }
    void OnDisable() override { Journal::Add(label + ".off"); }
    void Init() override {
        ++inits;
        Journal::Add(label + ".init");
        if (fireOnInit) Activate();
    }
};

// A named object, inactive when asked, so that triggers wait for their step.
inline engine::GameObject* MakeObject(const std::string& name, bool active = true) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetActive(active);
    return go;
}

inline JournalAction* MakeAction(const std::string& label) {
    auto* action = MakeObject(label)->AddComponent<JournalAction>();
    action->label = label;
    return action;
}

inline JournalTrigger* MakeTrigger(const std::string& label, bool active = false) {
    engine::GameObject* go = MakeObject(label, false);
    auto* trigger = go->AddComponent<JournalTrigger>();
    trigger->label = label;
    go->SetActive(active);
    return trigger;
}

// A data asset added to the content and loaded.
template <class T>
T* AddAsset(const std::string& path, const std::string& json) {
    testsupport::AddContent(path, json);
    std::string error;
    T* asset = dynamic_cast<T*>(engine::ContentDatabase::FindAsset(path, error));
    EXPECT_TRUE(asset) << path << ": " << error;
    return asset;
}

}  // namespace missionstest
