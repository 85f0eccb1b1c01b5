/*
 * Keeps the boss cycle going by passing it from one method to the next. SpawnCage places a cage
 * and starts Countdown, Countdown ends in Release, Release watches the boss's health and breaks
 * the cage, and HandleBossKilled calls SpawnCage again. _bossCage is set while a cage waits, which
 * keeps a second countdown from starting beside the first. Start collects the cage points, so a
 * SpawnCage call before it finds none.
 */
#include "game/npc/boss/LevelBoss.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "game/core/StaticFunctions.h"

engine::Ref<LevelBoss> LevelBoss::Instance;

// A static reference would otherwise carry over from one test to the next.
ENGINE_ON_TEST_RESET() {
    LevelBoss::Instance.reset();
}

ENGINE_REGISTER(LevelBoss, "LevelBoss") {
    r.Field("cageSpawnPositionsParent", &LevelBoss::cageSpawnPositionsParent);
    r.Field("cagePrefab", &LevelBoss::cagePrefab);
    r.Field("timeBeforeActivation", &LevelBoss::timeBeforeActivation);
    r.Field("spawnOnStart", &LevelBoss::spawnOnStart);
    r.Handler("SpawnCage", &LevelBoss::SpawnCage);
}

namespace {

// Every active transform below `t`, depth first in hierarchy order.
void CollectActive(engine::Transform* t, std::vector<engine::Ref<engine::Transform>>& out) {
    for (int i = 0; i < t->childCount(); ++i) {
        engine::Transform* child = t->GetChild(i);
        // An inactive point hides its whole branch: children below it are not visited, even if
        // they are active themselves.
        if (!child->gameObject()->activeSelf()) continue;
        out.emplace_back(child);
        CollectActive(child, out);
    }
}

}  // namespace

void LevelBoss::Awake() {
    Instance = engine::Ref<LevelBoss>(this);
}

void LevelBoss::Start() {
    _cagePositions.clear();
    if (cageSpawnPositionsParent) CollectActive(cageSpawnPositionsParent.get(), _cagePositions);
    if (spawnOnStart) SpawnCage();
}

void LevelBoss::SpawnCage() {
    if (_bossCage) return;
    if (!cagePrefab) {
        engine::Debug::LogError("LevelBoss '{}': no cage template", gameObject()->name());
        return;
    }
    engine::Ref<engine::Transform> point =
        StaticFunctions::GetRandomElement(_cagePositions, _previousPosition);
    if (!point && _previousPosition && _cagePositions.size() == 1) {
        // With one point only the next cage has nowhere else to go: it stands where the last one did.
        engine::Debug::LogWarning("LevelBoss '{}': one cage point only; the next cage reuses it",
                                  gameObject()->name());
        point = _previousPosition;
    }
    if (!point) {
        engine::Debug::LogError("LevelBoss '{}': no active cage point below the points parent",
                                gameObject()->name());
        return;
    }
    _previousPosition = point;
    _bossCage =
        engine::Ref<BossCage>(engine::Instantiate(cagePrefab.get(), point->position(), point->rotation()));
    StartRoutine(Countdown());
}

engine::Routine LevelBoss::Countdown() {
    _timeBeforeActivationPassed = 0;
    _timerActive = true;
    // With a time of 0 the body never runs and the cage breaks without a countdown frame.
    // Otherwise the last step can overshoot: at 1 second and frames of 0.4 s the passed time goes
    // 0.4, 0.8, 1.2, leaving -0.2.
    while (timeBeforeActivation > _timeBeforeActivationPassed) {
        _timeBeforeActivationPassed += engine::Time::deltaTime();
        OnUpdated.Invoke();
        co_await engine::NextFrame;
    }
    // Cleared before Release, whose OnUpdated listeners should see the timer stopped.
    _timerActive = false;
    Release();
}

void LevelBoss::Release() {
    if (!_bossCage) return;
    Boss* boss = _bossCage->GetBoss();
    if (boss && boss->GetHealthController()) {
        // Ends the watch on an earlier boss, so that its death cannot call for a cage as well.
        if (_killWatched) _killWatched->DeathEvent.Remove(this, &LevelBoss::HandleBossKilled);
        _killWatched = engine::Ref<HealthController>(boss->GetHealthController());
        _killWatched->DeathEvent.Add(this, &LevelBoss::HandleBossKilled);
    } else {
        engine::Debug::LogError("LevelBoss '{}': the caged boss has no hit points to watch",
                                gameObject()->name());
    }
    _bossCage->BreakCage();
    // Dropped even if the broken cage object stays in the scene, since a set reference would make
    // the next SpawnCage return at once.
    _bossCage.reset();
    OnUpdated.Invoke();
}

void LevelBoss::HandleBossKilled() {
    // Unsubscribing first makes one boss count for one new cage.
    if (_killWatched) _killWatched->DeathEvent.Remove(this, &LevelBoss::HandleBossKilled);
    _killWatched.reset();
    SpawnCage();
}
