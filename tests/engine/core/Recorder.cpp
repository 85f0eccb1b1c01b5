/*
 * Records what Rec components do into one shared list of strings and loads scenes from inline
 * JSON. Callbacks append to Log(), and Joined() turns the list into a single string to compare.
 * Content is added before its load is requested, and frames are then stepped until the load
 * finishes. The reset hook at the end empties the shared state.
 */
#include "tests/engine/core/Recorder.h"

#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/core/StaticReset.h"

namespace enginetest {

// The list is built on first use, so it doesn't depend on the initialization order of other source
// files.
std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

std::string Joined() {
    std::string s;
    for (const auto& l : Log()) s += (s.empty() ? "" : " ") + l;
    return s;
}

// The update entry is logged before anything that can throw, so a failing step still leaves its
// mark.
void Rec::Update() {
    if (logUpdate) Log().push_back(label + ".Update");
    if (throwInUpdate) throw std::runtime_error("boom");
    if (readOther) Log().push_back(label + " reads " + other->label);
    if (spawn) {
        auto target = spawn;
        // Cleared before instantiating, so later updates don't spawn again.
        spawn.reset();
        engine::Instantiate(target.get());
    }
}

void Rec::OnDestroy() {
    Log().push_back(label + ".OnDestroy");
    // Records whether this component's own handle still resolves inside its OnDestroy.
    seenInDestroy.push_back(label + (other ? " sees other" : " sees nothing") + (engine::Ref<Rec>(this) ? " and self" : ""));
}

ENGINE_REGISTER(Rec, "Test.Rec") {
    r.Field("label", &Rec::label);
    r.Field("logUpdate", &Rec::logUpdate);
    r.Field("other", &Rec::other);
    r.Field("spawn", &Rec::spawn);
}

void AddContent(const std::string& path, const std::string& text) {
    engine::ContentErrors errors;
    engine::ContentDatabase::AddFile(path, text, errors);
    for (const auto& e : errors) ADD_FAILURE() << e.ToString();
}

engine::Scene LoadSceneText(const std::string& name, const std::string& objectsJson, engine::LoadSceneMode mode) {
    AddContent("scenes/" + name + ".scene.json", R"({"name": ")" + name + R"(", "objects": )" + objectsJson + "}");
    auto op = engine::SceneManager::LoadSceneAsync(name, mode);
    // Bounded, so a load that doesn't finish fails the check below instead of hanging.
    for (int i = 0; i < 3 && !op->isDone(); ++i) engine::Engine::Step();
    EXPECT_TRUE(op->isDone());
    return op->scene();
}

}  // namespace enginetest

// Rec's static list isn't tied to any component, so it has to be emptied here too.
ENGINE_ON_TEST_RESET() {
    enginetest::Log().clear();
    enginetest::Rec::seenInDestroy.clear();
}
