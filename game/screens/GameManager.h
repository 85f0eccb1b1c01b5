#pragma once
// The versus scene's manager: the versus panel and the scene-start ad once the services are ready, and on
// its first frame the avatar and the NPC spawners of the mode chosen in the menu.

#include "engine/core/Ref.h"
#include "game/core/scenes/GameStateHolder.h"
#include "game/core/scenes/MySceneManager.h"
#include "game/npc/human/AllySpawner.h"
#include "game/npc/nextbot/NextbotSpawner.h"
#include "game/npc/toilet/ToiletsSpawner.h"
#include "game/player/controllers/PlayerController.h"
#include "game/player/controllers/PlayerNextbot.h"
#include "game/player/controllers/PlayerToilet.h"
#include "game/screens/AdsTimer.h"

class GameManager : public MySceneManager {
    ENGINE_CLASS(GameManager, MySceneManager)

  public:
    static engine::Ref<GameManager> Instance;

    // Content.
    engine::Ref<PlayerController> playerController;
    engine::Ref<PlayerNextbot> playerNextbot;
    engine::Ref<PlayerToilet> playerToilet;
    engine::Ref<AdsTimer> adsTimer;
    engine::Ref<AllySpawner> humanSpawner;
    engine::Ref<AllySpawner> agentSpawner;
    engine::Ref<NextbotSpawner> nextbotSpawner;
    engine::Ref<ToiletsSpawner> toiletsSpawner;

    void OnServicesReady() override;
    template <class T>
    void SetState() {
        _state.SetState<T>();
    }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void SetUpMode();

    GameStateHolder _state;
};
