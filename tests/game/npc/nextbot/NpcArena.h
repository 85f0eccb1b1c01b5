#pragma once
// A level for the pooled enemies: a 40 m square floor baked into a navigation mesh, a pool manager with a
// pool of the given kind and template, and player-side targets made in code. Frames are the engine's
// headless frames (1/60 s).

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/NavBuildInput.h"
#include "engine/nav/NavMeshSurface.h"
#include "game/core/combat/CombatTarget.h"
#include "game/core/combat/DamageHandler.h"
#include "game/core/combat/HealthController.h"
#include "game/core/pool/Pool.h"
#include "game/core/pool/PoolManager.h"
#include "tests/support/ContentHelpers.h"

namespace npctest {

// A flat walkable square at y = 0 (wound clockwise seen from above).
inline engine::NavMeshSource Floor(float half) {
    engine::NavMeshSource s;
    s.vertices = {{-half, 0, -half}, {-half, 0, half}, {half, 0, half}, {half, 0, -half}};
    s.indices = {0, 1, 2, 0, 2, 3};
    return s;
}

inline void MakeLevel(PoolType poolType, const std::string& templatePath) {
    // One bake per test process; the mesh is cached under this folder.
    engine::NavMeshSurface::SetCacheFolder(std::filesystem::temp_directory_path() /
                                           ("npc-arena-" + std::to_string(getpid())));
    engine::SceneManager::CreateScene("Level");
    engine::GameObject* nav = engine::GameObject::Create("Navigation");
    nav->SetActive(false);
    auto* surface = nav->AddComponent<engine::NavMeshSurface>();
    surface->voxelSize = 0.25f;
    surface->tileSize = 48;
    surface->AddSource(Floor(20));
    nav->SetActive(true);
    ASSERT_TRUE(surface->mesh());

    engine::GameObject* pools = engine::GameObject::Create("Pools");
    pools->SetActive(false);
    engine::GameObject* poolObject = engine::GameObject::Create("Pool");
    poolObject->transform()->SetParent(pools->transform(), false);
    auto* pool = poolObject->AddComponent<Pool>();
    pool->_poolType = poolType;
    pool->_template = testsupport::Template(templatePath);
    pools->AddComponent<PoolManager>();
    pools->SetActive(true);
}

// A player-side target with hit points, taking hits through its damage handler; it may hold a few
// chasers. Searchable from its first frame on.
inline CombatTarget* MakeTarget(engine::Vector3 position, float hp = 1000) {
    engine::GameObject* go = engine::GameObject::Create("Player");
    go->transform()->SetPosition(position);
    go->SetActive(false);
    go->AddComponent<HealthController>()->Init(hp);
    go->AddComponent<DamageHandler>();
    auto* target = go->AddComponent<CombatTarget>();
    target->SetIsAlly(true);
    target->hasMaxChasers = true;
    target->maxChasers = 8;
    go->SetActive(true);
    return target;
}

inline float Hp(CombatTarget* target) {
    return target->GetComponent<HealthController>()->Hp();
}

inline void RunFor(float seconds) {
    engine::Engine::Steps(static_cast<int>(std::lround(seconds * 60.0f)));
}

inline float FlatDistance(engine::Vector3 a, engine::Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// Steps frames until `done` or the time is up; returns whether `done` held.
inline bool RunUntil(const std::function<bool()>& done, float maxSeconds) {
    for (int frame = 0, n = static_cast<int>(maxSeconds * 60.0f); frame < n; ++frame) {
        if (done()) return true;
        engine::Engine::Step();
    }
    return done();
}

}  // namespace npctest
