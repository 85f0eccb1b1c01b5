/*
 * Sets up a fresh scene for each test and supplies the arena, surfaces, agents and frame stepping
 * that the tests use. SetUp points the surfaces at a cache folder shared by the process, so
 * repeated arenas are read rather than baked. Objects that need configuring are kept inactive
 * until they are complete, because activation is what starts them.
 */
#include "NavSceneFixture.h"

#include <unistd.h>

#include <cmath>
#include <string>

#include "NavTestGeometry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

namespace engine::navtest {

std::filesystem::path NavSceneTest::SharedCacheFolder() {
    // Fixed at the first call; the process id keeps test processes running side by side out of
    // each other's files.
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("nav-scene-cache-" + std::to_string(getpid()));
    return folder;
}

void NavSceneTest::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    ownFolder_ = std::filesystem::temp_directory_path() /
                 ("nav-own-cache-" + std::to_string(getpid()) + "-" + info->name());
    std::filesystem::remove_all(ownFolder_);
    // The folder is a static setting, so a test that switched to its own would otherwise pass it
    // on to the next.
    NavMeshSurface::SetCacheFolder(SharedCacheFolder());
    SceneManager::CreateScene("Level");
}

void NavSceneTest::TearDown() {
    std::error_code ec;
    // The error_code overload does not throw when the removal fails.
    std::filesystem::remove_all(ownFolder_, ec);
}

NavBuildInput NavSceneTest::Arena() {
    NavBuildInput input;
    input.sources.push_back(Floor(-20, -20, 20, 20));
    input.sources.push_back(Floor(24, -5, 30, 5));
    AddObstacle(input, 0, 0, 30, 1, 2.5f);
    AddObstacle(input, -8, 8, 3, 3, 1.0f);
    AddObstacle(input, 8, -8, 3, 3, 3.0f);
    return input;
}

NavMeshSurface* NavSceneTest::MakeSurface(const NavBuildInput& input) {
    GameObject* go = GameObject::Create("Navigation");
    // Activation triggers the bake, so settings, sources and volumes all have to be in place
    // first.
    go->SetActive(false);
    auto* surface = go->AddComponent<NavMeshSurface>();
    const NavBuildSettings s = TestSettings();
    surface->voxelSize = s.cellSize;
    surface->voxelHeight = s.cellHeight;
    surface->tileSize = s.tileSize;
    for (const NavMeshSource& source : input.sources)
        surface->AddSource(source);
    for (const NavVolume& volume : input.volumes)
        surface->AddVolume(volume);
    go->SetActive(true);
    return surface;
}

NavMeshAgent* NavSceneTest::MakeAgent(Vector3 position, const std::function<void(NavMeshAgent&)>& setup) {
    GameObject* go = GameObject::Create("Agent");
    go->transform()->SetPosition(position);
    // Without a setup function the object stays active, and the agent starts as soon as it is
    // added.
    if (setup) go->SetActive(false);
    auto* agent = go->AddComponent<NavMeshAgent>();
    if (setup) {
        setup(*agent);
        go->SetActive(true);
    }
    return agent;
}

void NavSceneTest::Run(float seconds) {
    // Rounds to the nearest frame, so a product just under a whole number does not lose one.
    Engine::Steps(static_cast<int>(std::lround(seconds * 60.0f)));
}

bool NavSceneTest::RunUntil(const std::function<bool()>& done, float maxSeconds) {
    for (int frame = 0, n = static_cast<int>(maxSeconds * 60.0f); frame < n; ++frame) {
        if (done()) return true;
        Engine::Step();
    }
    // Checks once more after the last step, so a condition met in the final frame still counts.
    return done();
}

float NavSceneTest::FlatDistance(Vector3 a, Vector3 b) {
    // Height is ignored, as the mesh lies slightly above the floor.
    return std::hypot(a.x - b.x, a.z - b.z);
}

}  // namespace engine::navtest
