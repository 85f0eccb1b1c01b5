// The versus arena as the game ships it: the real content loads clean, nextbots come out of their pool
// and run at the allies, the allies are hurt, die and are replaced, and the arena's props and the toilet
// template go off into their wrecks. Frames are the engine's headless frames (1/60 s).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/content/ContentDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/log/LogCapture.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/render/Sprite.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/combat/CombatTargetsHolder.h"
#include "game/core/combat/HealthController.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/npc/human/Human.h"
#include "game/npc/nextbot/Nextbot.h"
#include "game/npc/toilet/Toilet.h"
#include "game/npc/toilet/ToiletCrashed.h"
#include "game/npc/toilet/ToiletInfo.h"
#include "game/player/kit/ExplosiveBarrelScript.h"
#include "game/player/kit/GasTankScript.h"
#include "game/player/kit/PropHits.h"

namespace {

using namespace engine;
using Vellorin::Skelvane::Legacy::ExplosiveBarrelScript;
using Vellorin::Skelvane::Legacy::GasTankScript;
using Vellorin::Skelvane::Legacy::PropHits;

float FlatDistance(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// Steps frames, calling `each` after every one, until `done` or the time is up; returns whether `done` held.
bool RunUntil(const std::function<bool()>& done, float maxSeconds, const std::function<void()>& each = {}) {
    for (int frame = 0, n = int(maxSeconds * 60.0f); frame < n; ++frame) {
        if (done()) return true;
        Engine::Step();
        if (each) each();
    }
    return done();
}

// Active objects named `name` in the loaded scenes.
int CountNamed(const std::string& name) {
    int count = 0;
    for (Transform* t : FindObjectsByType<Transform>())
        count += t->gameObject()->name() == name ? 1 : 0;
    return count;
}

class VersusArenaTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(setenv("ALSOFT_DRIVERS", "null", 0), 0);
        NavMeshSurface::SetCacheFolder(std::filesystem::temp_directory_path() /
                                       ("versus-arena-" + std::to_string(getpid())));
        ContentErrors errors;
        ContentDatabase::LoadDirectory(DefaultContentRoot(), errors);
        for (const auto& e : errors)
            ADD_FAILURE() << e.ToString();
        AudioSettings settings;
        settings.backend = AudioBackendKind::Null;
        AudioEngine::Init(settings);

        // The player's road: the menu brings up the services, then the arena replaces the menu.
        auto menu = SceneManager::LoadSceneAsync("Menu", LoadSceneMode::Single);
        for (int i = 0; i < 20 && !(menu->isDone() && AudioManager::Instance); ++i)
            Engine::Step();
        ASSERT_TRUE(AudioManager::Instance) << "the services scene loads beside the menu";
        SceneLoader::LoadScene("VersusArena", false);
        for (int i = 0; i < 20 && SceneManager::GetActiveScene().name() != "VersusArena"; ++i)
            Engine::Step();
        ASSERT_EQ(SceneManager::GetActiveScene().name(), "VersusArena");
        ASSERT_FALSE(SceneManager::IsLoaded("Menu"));
        Engine::Step();  // the arena's first frame
    }
    void TearDown() override { AudioEngine::Shutdown(); }

    // Every error logged since the arena began to load, one per line.
    std::string Errors() const {
        std::string out;
        for (const auto& line : logs_.lines())
            if (line.level == LogLevel::Error) out += line.text + "\n";
        return out;
    }

    template <class T>
    static T* Asset(const std::string& path) {
        std::string error;
        auto* asset = dynamic_cast<T*>(ContentDatabase::FindAsset(path, error));
        EXPECT_TRUE(asset) << error;
        return asset;
    }

    LogCapture logs_;
};

TEST_F(VersusArenaTest, NextbotsChaseTheAlliesWhoAreHurtKilledAndReplaced) {
    struct Ally {
        Ref<HealthController> health;
        bool hurt = false;
        bool died = false;
    };
    std::vector<Ally> allies;
    int initialAllies = -1;
    int mostEnemies = 0;
    float closestApproach = 1e9f;
    bool spriteShown = true;

    auto watch = [&] {
        for (Human* human : FindObjectsByType<Human>()) {
            Ref<HealthController> health(human->healthController.get());
            if (std::none_of(allies.begin(), allies.end(), [&](const Ally& a) { return a.health == health; }))
                allies.push_back({health});
        }
        if (initialAllies < 0) initialAllies = int(allies.size());
        for (Ally& ally : allies)
            if (HealthController* health = ally.health.get()) {
                ally.hurt |= health->Hp() < health->MaxHp();
                ally.died |= health->IsDeath();
            }
        mostEnemies = std::max(mostEnemies, CombatTargetsHolder::GetCount(false));
        for (Nextbot* bot : FindObjectsByType<Nextbot>()) {
            spriteShown &= bot->_spriteRenderer && bot->_spriteRenderer->sprite &&
                           bot->_spriteRenderer->sprite->texture();
            for (const Ally& ally : allies)
                if (HealthController* health = ally.health.get(); health && !health->IsDeath())
                    closestApproach =
                        std::min(closestApproach,
                                 FlatDistance(bot->transform()->position(), health->transform()->position()));
        }
    };
    auto diedAndReplaced = [&] {
        const bool someDied = std::any_of(allies.begin(), allies.end(), [](const Ally& a) { return a.died; });
        return someDied && int(allies.size()) > initialAllies;
    };

    watch();
    // The player's side is kept at five, one of them taken to be the (absent) player: four allies beside
    // the fighter placed in the arena.
    EXPECT_EQ(initialAllies, 4);
    EXPECT_EQ(CombatTargetsHolder::GetCount(false), 3) << "the spawner filled the enemy side at once";
    ASSERT_TRUE(RunUntil(diedAndReplaced, 20, watch)) << allies.size() << " allies seen\n" << Errors();

    EXPECT_EQ(mostEnemies, 3) << "the nextbots are kept at the spawner's count";
    EXPECT_LT(closestApproach, 2.0f) << "nextbots got within touching distance of an ally";
    EXPECT_TRUE(std::any_of(allies.begin(), allies.end(), [](const Ally& a) { return a.hurt; }));
    EXPECT_TRUE(spriteShown) << "every nextbot shows its kind's picture";
    Engine::Step();
    EXPECT_EQ(CombatTargetsHolder::GetCount(true), 5) << "the player's side is topped up again";

    // A killed nextbot is replaced at once, and after its fall it is back in the pool to be reused.
    std::vector<Nextbot*> bots = FindObjectsByType<Nextbot>();
    ASSERT_EQ(bots.size(), 3u);
    Ref<Nextbot> killed(bots[0]);
    killed->Health()->Kill();
    Engine::Step();
    EXPECT_EQ(CombatTargetsHolder::GetCount(false), 3);
    ASSERT_TRUE(RunUntil([&] { return !killed->gameObject()->activeSelf(); }, 4))
        << "handed back to its pool";
    for (Nextbot* bot : FindObjectsByType<Nextbot>())
        if (bot != killed.get()) bot->Health()->Kill();
    Engine::Step();
    EXPECT_TRUE(killed->gameObject()->activeSelf()) << "taken from the pool again";
    EXPECT_FALSE(killed->Health()->IsDeath());
    EXPECT_EQ(CombatTargetsHolder::GetCount(false), 3);
    EXPECT_EQ(logs_.Count(LogLevel::Error), 0) << Errors();
}

TEST_F(VersusArenaTest, ThePropsGoOffAndLeaveTheirWrecks) {
    GameObject* tank = GameObject::Find("GasTank");
    ASSERT_TRUE(tank && GameObject::Find("BarrelA") && GameObject::Find("BarrelB"));

    // One barrel sets off its neighbour; the gas tank further off is out of reach.
    ASSERT_TRUE(PropHits::ExplodeBarrel(GameObject::Find("BarrelA")));
    ASSERT_TRUE(RunUntil([] { return !GameObject::Find("BarrelA") && !GameObject::Find("BarrelB"); }, 2));
    EXPECT_EQ(CountNamed("BarrelWreck(Clone)"), 2);
    EXPECT_EQ(CountNamed("BarrelExplosion(Clone)"), 2)
        << "a blast with a scorch mark on the ground per barrel";
    ASSERT_TRUE(GameObject::Find("GasTank"));
    EXPECT_FALSE(tank->GetComponent<GasTankScript>()->isHit);

    // A shot tank burns for its timer, then blows up into its wreck.
    tank->GetComponent<GasTankScript>()->isHit = true;
    ASSERT_TRUE(RunUntil([] { return !GameObject::Find("GasTank"); }, 3));
    EXPECT_EQ(CountNamed("GasTankWreck(Clone)"), 1);

    // The target's board falls flat when hit and stands up again.
    GameObject* target = GameObject::Find("Target");
    ASSERT_TRUE(target);
    Transform* board = target->transform()->Find("Board");
    ASSERT_TRUE(board);
    ASSERT_TRUE(PropHits::HitTarget(target));
    Engine::Steps(30);
    EXPECT_LT(Vector3::Dot(board->up(), Vector3::up()), 0.1f) << "fallen";
    Engine::Steps(5 * 60);
    EXPECT_GT(Vector3::Dot(board->up(), Vector3::up()), 0.99f) << "risen";

    Engine::Steps(4 * 60);
    EXPECT_EQ(CountNamed("Explosion(Clone)"), 0) << "explosions clear themselves away";
    EXPECT_EQ(logs_.Count(LogLevel::Error), 0) << Errors();
}

TEST_F(VersusArenaTest, AToiletShowsItsKindsHeadChasesAndBurstsIntoItsWreck) {
    std::string error;
    GameObject* original = ContentDatabase::FindTemplate("templates/npc/Toilet.template.json", error);
    ASSERT_TRUE(original) << error;
    auto* info = Asset<ToiletInfo>("data/toilets/Boxhead.asset.json");
    ASSERT_TRUE(info);
    auto* toilet = Instantiate(original)->GetComponent<Toilet>();
    ASSERT_TRUE(toilet);
    // Started after its first frame, as a pooled toilet is on every life after its first.
    Engine::Step();
    const Vector3 start{-12, 0, 12};
    toilet->Init(start, info, Toilet::kBaseSpeed);
    Engine::Step();
    EXPECT_FALSE(toilet->transform()->Find("HeadRound")->gameObject()->activeSelf());
    EXPECT_TRUE(toilet->transform()->Find("HeadBox")->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(toilet->Health()->MaxHp(), 200);

    Engine::Steps(2 * 60);
    EXPECT_GT(FlatDistance(toilet->transform()->position(), start), 3.0f) << "on its way to the allies";

    toilet->Health()->Kill();
    Engine::Step();
    EXPECT_EQ(FindObjectsByType<Toilet>().size(), 0u);
    EXPECT_EQ(FindObjectsByType<ToiletCrashed>().size(), 1u);
    EXPECT_EQ(CountNamed("ToiletBurst(Clone)"), 1);
    Engine::Steps(int(ToiletCrashed::kLifetime * 60) + 5);
    EXPECT_EQ(FindObjectsByType<ToiletCrashed>().size(), 0u);
    EXPECT_EQ(CountNamed("ToiletBurst(Clone)"), 0) << "the burst ends and removes itself";
    EXPECT_EQ(logs_.Count(LogLevel::Error), 0) << Errors();
}

}  // namespace
