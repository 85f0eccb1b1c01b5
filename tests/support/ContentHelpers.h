#pragma once
// Content for tests, given as text: adding files (failing the test on any content error), loading scenes
// to completion and finding templates.

#include <gtest/gtest.h>

#include <string>

#include "engine/content/ContentDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace testsupport {

inline void AddContent(const std::string& path, const std::string& text) {
    engine::ContentErrors errors;
    engine::ContentDatabase::AddFile(path, text, errors);
    for (const auto& e : errors)
        ADD_FAILURE() << e.ToString();
}

// Loads and steps frames until the load has finished (at most 10).
inline engine::Scene LoadScene(const std::string& name,
                               engine::LoadSceneMode mode = engine::LoadSceneMode::Additive) {
    auto op = engine::SceneManager::LoadSceneAsync(name, mode);
    for (int i = 0; i < 10 && !op->isDone(); ++i)
        engine::Engine::Step();
    EXPECT_TRUE(op->isDone() && !op->failed()) << name;
    return op->scene();
}

inline engine::GameObject* Template(const std::string& path) {
    std::string error;
    engine::GameObject* t = engine::ContentDatabase::FindTemplate(path, error);
    EXPECT_TRUE(t) << error;
    return t;
}

}  // namespace testsupport
