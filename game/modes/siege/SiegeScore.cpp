/*
 * Turns kills into points and points into siege levels. A kill reported by the spawner, or a
 * direct SetScore, changes the points, then CheckLevelUp converts full levels, and last the score
 * update event goes out. Listeners to that event therefore see the level and the remainder already
 * settled.
 */
#include "game/modes/siege/SiegeScore.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/log/Debug.h"

engine::Ref<SiegeScore> SiegeScore::Instance;

ENGINE_ON_TEST_RESET() {
    SiegeScore::Instance.reset();
}

ENGINE_REGISTER(SiegeScore, "SiegeScore") {
    r.Field("currentLevel", &SiegeScore::currentLevel);
    r.Field("score", &SiegeScore::score);
    r.Field("scorePerLevel", &SiegeScore::scorePerLevel);
    r.Field("enemySpawner", &SiegeScore::enemySpawner);
    r.Handler("SetScore", &SiegeScore::SetScore);
}

void SiegeScore::Awake() {
    Instance = engine::Ref<SiegeScore>(this);
    if (SiegeEnemySpawner* spawner = enemySpawner.get())
        spawner->OnEnemyKilledEvent.Add(this, &SiegeScore::HandleEnemyKilled);
    else
        engine::Debug::LogError("SiegeScore '{}': no enemy spawner, so kills never score",
                                gameObject()->name());
}

void SiegeScore::OnDestroy() {
    if (SiegeEnemySpawner* spawner = enemySpawner.get())
        spawner->OnEnemyKilledEvent.Remove(this, &SiegeScore::HandleEnemyKilled);
}

// Replaces the points within the current level, not a running total; a lower value does not take
// levels back.
void SiegeScore::SetScore(float value) {
    score = value;
    CheckLevelUp();
    OnScoreUpdatedEvent.Invoke();
}

void SiegeScore::HandleEnemyKilled(SiegeEnemy* enemy) {
    // A null enemy adds no points, but the level check and the update event still follow.
    if (enemy) score += enemy->GetExperienceDropOnDeath();
    CheckLevelUp();
    OnScoreUpdatedEvent.Invoke();
}

void SiegeScore::CheckLevelUp() {
    // Without a positive level size the loop below would never end.
    if (!(scorePerLevel > 0)) {
        // The negated test also catches NaN. The points stay unconverted, and the callers still
        // raise their update event.
        engine::Debug::LogError("SiegeScore '{}': scorePerLevel must be greater than 0, is {}",
                                gameObject()->name(), scorePerLevel);
        return;
    }
    // With 250 points and 100 per level, this raises the level twice, fires two level-up events
    // and leaves 50 points.
    while (score >= scorePerLevel) {
        ++currentLevel;
        score -= scorePerLevel;
        OnLevelUpEvent.Invoke();
    }
}
