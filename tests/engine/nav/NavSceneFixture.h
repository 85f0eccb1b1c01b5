#pragma once
// A scene with a navigation surface baked from code geometry, and agents in it. Frames are the engine's
// headless frames (1/60 s).

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/nav/NavBuildInput.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"

namespace engine::navtest {

class NavSceneTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A 40 m square with a wall across the middle (gaps at both ends), a low box at (-8, 8), a 3 m high
    // box at (8, -8), and an island east of it.
    static NavBuildInput Arena();
    // A surface baked from `input` on a new object (the bake runs when the object is activated).
    NavMeshSurface* MakeSurface(const NavBuildInput& input);
    NavMeshAgent* MakeAgent(Vector3 position, const std::function<void(NavMeshAgent&)>& setup = {});

    static void Run(float seconds);
    // Steps frames until `done` or the time is up; returns whether `done` held.
    static bool RunUntil(const std::function<bool()>& done, float maxSeconds);
    static float FlatDistance(Vector3 a, Vector3 b);

    // Shared by the suite so that the arena is baked once; the cache tests use a folder of their own.
    static std::filesystem::path SharedCacheFolder();
    std::filesystem::path ownFolder_;
};

}  // namespace engine::navtest
