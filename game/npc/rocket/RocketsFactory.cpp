/*
 * Publishes itself as the shared Instance in Awake and creates rockets on request.
 */
#include "game/npc/rocket/RocketsFactory.h"

#include "engine/core/Instantiate.h"
#include "engine/core/StaticReset.h"

engine::Ref<RocketsFactory> RocketsFactory::Instance;

ENGINE_ON_TEST_RESET() {
    RocketsFactory::Instance.reset();
}

ENGINE_REGISTER(RocketsFactory, "RocketsFactory") {}

void RocketsFactory::Awake() {
    Instance = engine::Ref<RocketsFactory>(this);
}

RocketBehaviour* RocketsFactory::SpawnRocket(RocketBehaviour* prefab, engine::Vector3 position,
                                             engine::Quaternion rotation) {
    RocketBehaviour* rocket = engine::Instantiate(prefab, position, rotation);
    // Listeners hear of the rocket before the caller gets it to launch, so they can subscribe
    // before its first event.
    OnRocketSpawned.Invoke(rocket);
    return rocket;
}
