#pragma once
// The boss cycle of a boss level: a cage with its boss stands at one of the level's points while a
// countdown runs; then the cage breaks and the boss fights; once it is killed a new cage stands at
// another point and the countdown starts again, for as long as the level runs. The HUD's boss timer
// reads the countdown through Instance.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/npc/boss/BossCage.h"

class LevelBoss : public engine::Behaviour {
    ENGINE_CLASS(LevelBoss, engine::Behaviour)

  public:
    static engine::Ref<LevelBoss> Instance;

    // Raised on every countdown frame and at the release.
    engine::Event<> OnUpdated;

    // Content.
    engine::Ref<engine::Transform> cageSpawnPositionsParent;
    engine::Ref<BossCage> cagePrefab;
    float timeBeforeActivation = 0;
    bool spawnOnStart = false;

    float GetTimeBeforeActivation() const { return timeBeforeActivation; }
    float GetTimeBeforeActivationPassed() const { return _timeBeforeActivationPassed; }
    // May be slightly negative on the release frame: the last countdown step can overshoot.
    float GetTimeBeforeActivationLeft() const { return timeBeforeActivation - _timeBeforeActivationPassed; }
    bool GetTimerActive() const { return _timerActive; }
    BossCage* GetBossCage() const { return _bossCage.get(); }

    // Places a cage at a point other than the last one and starts the countdown; nothing while a cage
    // stands.
    void SpawnCage();

  protected:
    void Awake() override;
    void Start() override;

  private:
    engine::Routine Countdown();
    void Release();
    void HandleBossKilled();

    engine::Ref<BossCage> _bossCage;
    float _timeBeforeActivationPassed = 0;
    bool _timerActive = false;
    engine::Ref<engine::Transform> _previousPosition;
    std::vector<engine::Ref<engine::Transform>> _cagePositions;
    engine::Ref<HealthController> _killWatched;
};
