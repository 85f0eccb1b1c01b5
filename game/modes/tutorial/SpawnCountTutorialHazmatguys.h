#pragma once
// Counts the player's wand spawns for a tutorial task and shows the count out of five. Every spawn counts,
// whatever the item, and the count goes on past five.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/player/wand/MagicWand.h"

class SpawnCountTutorialHazmatguys : public engine::Behaviour {
    ENGINE_CLASS(SpawnCountTutorialHazmatguys, engine::Behaviour)

  public:
    // Content.
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> textCount;
    engine::Ref<MagicWand> wand;

    int SpawnedCount() const { return _spawnedCount; }

    void Show();
    void Hide();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    void OnSpawned(SpawnMeInfo* item);
    void ShowCount();

    int _spawnedCount = 0;
    // The wand listened to: each enable would otherwise add one more subscription and count a spawn twice.
    engine::Ref<MagicWand> _subscribedWand;
};
