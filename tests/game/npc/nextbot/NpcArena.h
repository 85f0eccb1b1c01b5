#pragma once
// A level for the pooled enemies: a 40 m square floor baked into a navigation mesh, a pool manager with a
// pool of the given kind and template, the enemies' template, and player-side targets made in code.
// Frames are the engine's headless frames (1/60 s).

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
#include "game/core/pool/PoolEntry.h"
#include "game/core/pool/PoolManager.h"
#include "game/core/state/StateController.h"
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

// The template of a pooled chasing enemy named `name`: what every such enemy carries beside it (pool
// entry, state machine, hit points, a touch attack of type `attack` with 1 damage and 1 m reach, a chaser
// following the hit points, the movement of type `movement` with its agent, a capsule, and an enemy-side
// combat target with its damage handler), then `npc` (the enemy's own component entry) and `children`
// (the object's child entries).
inline std::string ChaserTemplate(const std::string& name, const std::string& attack,
                                  const std::string& movement, const std::string& npc,
                                  const std::string& children) {
    return R"({"name": ")" + name + R"(", "components": [
  {"type": "PoolEntry"},
  {"type": "StateController"},
  {"type": "HealthController", "id": "health"},
  {"type": ")" +
           attack + R"(", "_attackDamage": 1, "_attackDistance": 1},
  {"type": "ChaserWithHealth", "healthController": {"ref": "health"}},
  {"type": ")" +
           movement + R"("},
  {"type": "NavMeshAgent"},
  {"type": "CapsuleCollider"},
  {"type": "DamageHandler"},
  {"type": "CombatTarget"},
  )" + npc +
           R"(],
 "children": [)" +
           children + "]}";
}

// An enemy from the pool of `poolType`, started at `at` as the kind `info` running at `speed`.
template <class TNpc, class TInfo>
TNpc* Spawn(PoolType poolType, engine::Vector3 at, TInfo* info, float speed) {
    auto* entry = dynamic_cast<PoolEntry*>(PoolManager::SpawnObject(poolType));
    EXPECT_TRUE(entry);
    if (!entry) return nullptr;
    auto* npc = entry->GetComponent<TNpc>();
    npc->Init(at, info, speed);
    return npc;
}

// Whether the enemy's state machine is in a state of type TState.
template <class TState, class TNpc>
bool In(TNpc* npc) {
    return dynamic_cast<TState*>(npc->States()->currentState()) != nullptr;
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
