#pragma once
// Spawns a one-off group of nextbots on request (a story action calls it), at the base speed.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/npc/nextbot/NextbotInfo.h"

class SimpleNextbotSpawner : public engine::Behaviour {
    ENGINE_CLASS(SimpleNextbotSpawner, engine::Behaviour)

  public:
    // Content.
    std::vector<engine::Ref<engine::Transform>> _spawnPoints;
    std::vector<engine::Ref<NextbotInfo>> _nextbotInfos;

    void SpawnRandom(int count);
};
