/*
 * Sets the versus scene up for the mode held by GameModeManager. Start looks up the avatars that
 * content left unset, then SetUpMode shows one of the three, hides the others and switches on one
 * of two spawner pairs. Avatars are switched through their own Show and Hide, spawners by
 * activating their game objects. OnServicesReady is a separate path that opens the panel and then
 * asks for the scene-start ad.
 */
#include "game/screens/GameManager.h"

#include <initializer_list>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/StaticReset.h"
#include "engine/input/Cursor.h"
#include "game/core/scenes/GameModeManager.h"
#include "game/core/ui/UIManager.h"
#include "game/screens/GamePanel.h"
#include "game/services/ads/AdsManager.h"

engine::Ref<GameManager> GameManager::Instance;

// The static reference would otherwise carry over from one test to the next.
ENGINE_ON_TEST_RESET() {
    GameManager::Instance.reset();
}

ENGINE_REGISTER(GameManager, "GameManager") {
    r.Field("playerController", &GameManager::playerController);
    r.Field("playerNextbot", &GameManager::playerNextbot);
    r.Field("playerToilet", &GameManager::playerToilet);
    r.Field("adsTimer", &GameManager::adsTimer);
    r.Field("humanSpawner", &GameManager::humanSpawner);
    r.Field("agentSpawner", &GameManager::agentSpawner);
    r.Field("nextbotSpawner", &GameManager::nextbotSpawner);
    r.Field("toiletsSpawner", &GameManager::toiletsSpawner);
}

namespace {

template <class T>
void FindIfMissing(engine::Ref<T>& field) {
    // A reference set in content wins; the scene is searched only for an empty one.
    if (!field) field = engine::Ref<T>(engine::FindFirstObjectByType<T>());
}

template <class T>
void ShowOrHide(const engine::Ref<T>& player, bool show) {
    if (!player) return;
    if (show)
        player->Show();
    else
        player->Hide();
}

void SetActive(std::initializer_list<engine::Component*> spawners, bool active) {
    for (engine::Component* spawner : spawners)
        if (spawner) spawner->gameObject()->SetActive(active);
}

}  // namespace

void GameManager::Awake() {
    Instance = engine::Ref<GameManager>(this);
}

void GameManager::Start() {
    MySceneManager::Start();
    // The lookups come before SetUpMode, which passes over an avatar that is still empty.
    FindIfMissing(playerController);
    FindIfMissing(playerNextbot);
    FindIfMissing(playerToilet);
    SetUpMode();
}

void GameManager::SetUpMode() {
    // Without a mode manager the avatars and spawners stay as the scene has them.
    if (!GameModeManager::Instance) return;
    const GameMode mode = GameModeManager::Instance->GetGameMode();
    // Picks the spawner pair: HUMAN and NEXTBOT use the human and nextbot spawners, AGENTS and
    // TOILETS the agent and toilet ones.
    const bool humans = mode == GameMode::HUMAN || mode == GameMode::NEXTBOT;
    switch (mode) {
        case GameMode::HUMAN:
        // Both modes play the same avatar; only the spawners differ.
        case GameMode::AGENTS:
            ShowOrHide(playerController, true);
            ShowOrHide(playerNextbot, false);
            ShowOrHide(playerToilet, false);
            break;
        case GameMode::NEXTBOT:
            ShowOrHide(playerNextbot, true);
            ShowOrHide(playerController, false);
            ShowOrHide(playerToilet, false);
            break;
        case GameMode::TOILETS:
            ShowOrHide(playerToilet, true);
            ShowOrHide(playerController, false);
            ShowOrHide(playerNextbot, false);
            break;
        default:
            // Leaves before the spawners and the ad timer, so an unlisted mode changes nothing.
            return;
    }
    if (humans) {
        SetActive({humanSpawner.get(), nextbotSpawner.get()}, true);
        SetActive({agentSpawner.get(), toiletsSpawner.get()}, false);
    } else {
        SetActive({agentSpawner.get(), toiletsSpawner.get()}, true);
        SetActive({humanSpawner.get(), nextbotSpawner.get()}, false);
    }
    // The periodic ad runs only while the player plays a monster.
    if ((mode == GameMode::NEXTBOT || mode == GameMode::TOILETS) && adsTimer) adsTimer->Activate();
}

void GameManager::OnServicesReady() {
    UIManager::Instance->ShowPanel<GamePanel>();
    if (AdsManager* ads = AdsManager::Instance.get()) ads->ShowGameSceneStartInterstitial();
}

void GameManager::Update() {
    // Repeated every frame, so a cursor lock set elsewhere lasts until the next Update at the
    // latest.
    engine::Cursor::SetLockState(engine::CursorLockMode::None);
}
