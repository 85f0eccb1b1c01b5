#pragma once
// A behaviour that writes each lifecycle call to a shared log, and helpers to load scenes from text.

#include <string>
#include <vector>

#include "engine/content/ContentDatabase.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/EventList.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Instantiate.h"

namespace enginetest {

std::vector<std::string>& Log();
std::string Joined();  // "a.Awake a.OnEnable ..."

class Rec : public engine::Behaviour {
    ENGINE_CLASS(Rec, engine::Behaviour)

public:
    std::string label = "?";
    bool logUpdate = false;
    engine::Ref<Rec> other;
    engine::Ref<engine::GameObject> spawn;  // instantiated on the first Update when set
    bool throwInUpdate = false;
    bool readOther = false;  // Update logs other->label
    // During OnDestroy: does `other` still exist?
    static inline std::vector<std::string> seenInDestroy;

    void Awake() override { Log().push_back(label + ".Awake"); }
    void OnEnable() override { Log().push_back(label + ".OnEnable"); }
    void Start() override { Log().push_back(label + ".Start"); }
    void Update() override;
    void OnDisable() override { Log().push_back(label + ".OnDisable"); }
    void OnApplicationPause(bool paused) override { Log().push_back(label + (paused ? ".Paused" : ".Resumed")); }
    void OnDestroy() override;
};

// Adds the text as a content file (failing the test on errors) and loads it as a scene, returning once
// the load has finished.
engine::Scene LoadSceneText(const std::string& name, const std::string& objectsJson,
                            engine::LoadSceneMode mode = engine::LoadSceneMode::Additive);
void AddContent(const std::string& path, const std::string& text);

}  // namespace enginetest
