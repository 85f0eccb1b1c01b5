/*
 * Builds the world the NPC tests run in: an empty scene, a baked floor, targets that can be hurt
 * and assets written as JSON text. Recording views append their calls to one shared log, which a
 * test reset empties, so a test can compare everything a behaviour told its view with a single
 * string. SetUp opens the scene first, and the object helpers then create into it.
 */
#include "tests/game/npc/attack/NpcFixture.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"
#include "engine/nav/NavMeshSurface.h"
#include "game/core/combat/DamageHandler.h"
#include "tests/engine/nav/NavTestGeometry.h"
#include "tests/support/ContentHelpers.h"

ENGINE_REGISTER(npctest::RecordingView, "Test.RecordingView") {}
ENGINE_REGISTER(npctest::RecordingFighterView, "Test.RecordingFighterView") {}

ENGINE_ON_TEST_RESET() {
    npctest::ViewLog().clear();
}

namespace npctest {

std::string& ViewLog() {
    static std::string log;
    return log;
}

void WriteView(const char* call) {
    if (!ViewLog().empty()) ViewLog() += ' ';
    ViewLog() += call;
}

void NpcTest::SetUp() {
    // The process id in the folder name keeps test processes running side by side from sharing one
    // mesh cache.
    engine::NavMeshSurface::SetCacheFolder(std::filesystem::temp_directory_path() /
                                           ("npc-nav-cache-" + std::to_string(getpid())));
    engine::SceneManager::CreateScene("Level");
}

void NpcTest::BakeFloor() {
    engine::GameObject* go = engine::GameObject::Create("Navigation");
    // The surface stays inactive until its sizes and source are set; the mesh must exist as soon
    // as it is activated.
    go->SetActive(false);
    auto* surface = go->AddComponent<engine::NavMeshSurface>();
    const engine::NavBuildSettings s = engine::navtest::TestSettings();
    surface->voxelSize = s.cellSize;
    surface->voxelHeight = s.cellHeight;
    surface->tileSize = s.tileSize;
    surface->AddSource(engine::navtest::Floor(-15, -15, 15, 15));
    go->SetActive(true);
    ASSERT_TRUE(surface->mesh());
}

CombatTarget* NpcTest::MakeTarget(engine::Vector3 position, bool allyOfPlayer, float hp, float radius) {
    engine::GameObject* go = engine::GameObject::Create("Target");
    go->transform()->SetPosition(position);
    go->AddComponent<HealthController>()->Init(hp);
    go->AddComponent<DamageHandler>();
    auto* target = go->AddComponent<CombatTarget>();
    target->SetIsAlly(allyOfPlayer);
    target->_radius = radius;
    return target;
}

MyNpc::CombatNpcInfo* NpcTest::Info(float maxHp, float moveSpeed, float damage, float attackSpeed,
                                    float attackDistance) {
    static int count = 0;
    // The counter gives each call its own path, so two assets in one test never replace each
    // other.
    const std::string path = "data/npc" + std::to_string(++count) + ".asset.json";
    std::ostringstream text;
    text << R"({"type": "MyNpc.CombatNpcInfo", "_maxHp": )" << maxHp << R"(, "_moveSpeed": )" << moveSpeed
         << R"(, "_damage": )" << damage << R"(, "_attackSpeed": )" << attackSpeed
         << R"(, "_attackDistance": )" << attackDistance << "}";
    testsupport::AddContent(path, text.str());
    std::string error;
    auto* info = dynamic_cast<MyNpc::CombatNpcInfo*>(engine::ContentDatabase::FindAsset(path, error));
    EXPECT_TRUE(info) << error;
    return info;
}

void NpcTest::Run(float seconds) {
    // Rounds to whole frames: 0.1 s is 6 frames, and 0.32 s (19.2) is 19.
    engine::Engine::Steps(static_cast<int>(std::lround(seconds * 60.0f)));
}

float NpcTest::FlatDistance(engine::Vector3 a, engine::Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

}  // namespace npctest
