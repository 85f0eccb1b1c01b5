#pragma once
// Creates the level's rockets and announces each one, so that landing markers can follow them.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/npc/rocket/RocketBehaviour.h"

class RocketsFactory : public engine::Behaviour {
    ENGINE_CLASS(RocketsFactory, engine::Behaviour)

  public:
    static engine::Ref<RocketsFactory> Instance;

    engine::Event<RocketBehaviour*> OnRocketSpawned;

    RocketBehaviour* SpawnRocket(RocketBehaviour* prefab, engine::Vector3 position,
                                 engine::Quaternion rotation);

  protected:
    void Awake() override;
};
