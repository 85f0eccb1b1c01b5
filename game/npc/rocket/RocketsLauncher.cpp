/*
 * Turns each request into a routine of its own that spawns rockets through the factory and
 * launches them one by one. The enabled state is tested only when a request arrives, and requests
 * do not wait for each other, so salvos can overlap. Template, count and timing are fixed at the
 * request, while spawn point, direction and excluded target are read anew for each rocket.
 */
#include "game/npc/rocket/RocketsLauncher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"
#include "game/npc/rocket/RocketsFactory.h"

ENGINE_REGISTER(RocketsLauncher, "RocketsLauncher") {
    r.Field("defaultParameters", &RocketsLauncher::defaultParameters);
    r.Field("rocketsSpawnOrigin", &RocketsLauncher::rocketsSpawnOrigin);
    r.Field("excludeTarget", &RocketsLauncher::excludeTarget);
    r.Field("launchDirectionTransform", &RocketsLauncher::launchDirectionTransform);
    r.Field("maxDirectionAngleOffset", &RocketsLauncher::maxDirectionAngleOffset);
}

void RocketsLauncher::LaunchRockets(RocketBehaviour* rocketBehaviourPrefab, int count) {
    if (IsEnabled()) LaunchRockets(rocketBehaviourPrefab, count, defaultParameters);
}

void RocketsLauncher::LaunchRockets(RocketBehaviour* rocketBehaviourPrefab, int count,
                                    RocketsLaunchingParameters launchingParameters) {
    if (!IsEnabled()) return;
    StartRoutine(Salvo(engine::Ref<RocketBehaviour>(rocketBehaviourPrefab), count, launchingParameters));
}

// The arguments are taken by value because the routine outlives the call that started it.
engine::Routine RocketsLauncher::Salvo(engine::Ref<RocketBehaviour> prefab, int count,
                                       RocketsLaunchingParameters parameters) {
    co_await engine::WaitForSeconds{parameters.timeBeforeFirstLaunch};
    // With 3 rockets, a first wait of 1 and a gap of 0.5, launches come at about 1, 1.5 and 2
    // seconds. A count of 0 or less launches none.
    for (int i = 0; i < count; ++i) {
        LaunchOne(prefab.get());
        co_await engine::WaitForSeconds{parameters.timeBetweenLaunches};
    }
}

void RocketsLauncher::LaunchOne(RocketBehaviour* prefab) {
    // Tested for each rocket, as any of these can disappear during a salvo; the remaining rounds
    // still run and log again.
    if (!prefab || !RocketsFactory::Instance || !rocketsSpawnOrigin || !launchDirectionTransform) {
        engine::Debug::LogError(
            "RocketsLauncher '{}': needs a rocket template, a spawn origin, a launch direction "
            "and a RocketsFactory in the scene",
            gameObject()->name());
        return;
    }
    RocketBehaviour* rocket = RocketsFactory::Instance->SpawnRocket(prefab, rocketsSpawnOrigin->position(),
                                                                    engine::Quaternion::identity());
    engine::Transform* aim = launchDirectionTransform.get();
    // The two angles are drawn independently, so the limit holds per axis: at 15 degrees on both,
    // the rocket leaves about 21 degrees off the centre line.
    const float a = engine::Random::Range(-maxDirectionAngleOffset, maxDirectionAngleOffset);
    const float b = engine::Random::Range(-maxDirectionAngleOffset, maxDirectionAngleOffset);
    // The right-hand rotation applies first: a turn about the aim's up axis, then a tilt about its
    // right axis.
    const engine::Vector3 direction =
        (engine::Quaternion::AngleAxis(a, aim->right()) * engine::Quaternion::AngleAxis(b, aim->up())) *
        aim->forward();
    rocket->Launch(excludeTarget.get(), direction);
}
