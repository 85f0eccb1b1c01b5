#pragma once
// A small game in content: a services scene with the panel manager and test panels, and level scenes
// that carry a ServicesLoader and a scene manager which shows its first panel when the services are ready.

#include <gtest/gtest.h>

#include <string>

#include "engine/content/ContentDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"
#include "game/core/scenes/MySceneManager.h"
#include "game/core/ui/PanelUI.h"

namespace gametest {

// Counts the calls the panel manager makes.
class CountingPanel : public PanelUI {
    ENGINE_CLASS(CountingPanel, PanelUI)
public:
    int shows = 0;
    int hides = 0;
    void Show() override;
    void HideInternal() override;
};
class PanelA : public CountingPanel {
    ENGINE_CLASS(PanelA, CountingPanel)
};
class PanelB : public CountingPanel {
    ENGINE_CLASS(PanelB, CountingPanel)
};
class SubPanel : public CountingPanel {
    ENGINE_CLASS(SubPanel, CountingPanel)
};
class MissingPanel : public CountingPanel {
    ENGINE_CLASS(MissingPanel, CountingPanel)
};

// Shows PanelA when the services are ready and records when that happened.
class LevelManager : public MySceneManager {
    ENGINE_CLASS(LevelManager, MySceneManager)
public:
    static inline int readyCount = 0;
    static inline int64_t readyFrame = -1;
    void OnServicesReady() override;
};

class SceneFlow : public ::testing::Test {
protected:
    void SetUp() override;
    // Steps frames until `done` or `maxFrames` have passed.
    void StepUntil(const std::function<bool()>& done, int maxFrames = 10);
    void Boot(const std::string& firstScene = "Level");
    static void Add(const std::string& path, const std::string& text);
};

}  // namespace gametest
