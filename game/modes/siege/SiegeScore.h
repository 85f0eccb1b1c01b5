#pragma once
// The siege score: every killed enemy adds what it is worth, and each full `scorePerLevel` points raise
// the siege level by one, so `score` always holds the points within the current level. Nothing stores
// either value beyond the scene.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/modes/siege/SiegeEnemySpawner.h"

class SiegeScore : public engine::Behaviour {
    ENGINE_CLASS(SiegeScore, engine::Behaviour)

  public:
    static engine::Ref<SiegeScore> Instance;

    // Once per level gained, before the score update of the same change.
    engine::Event<> OnLevelUpEvent;
    engine::Event<> OnScoreUpdatedEvent;

    // Content.
    int currentLevel = 0;
    float score = 0;
    float scorePerLevel = 100;  // must be greater than 0
    engine::Ref<SiegeEnemySpawner> enemySpawner;

    int GetCurrentLevel() const { return currentLevel; }
    float GetScorePerLevel() const { return scorePerLevel; }
    float Score() const { return score; }
    void SetScore(float value);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void HandleEnemyKilled(SiegeEnemy* enemy);
    void CheckLevelUp();
};
