#pragma once
// Keeps the enemy side of a versus level at _targetCount: every frame while its object is active it spawns
// one nextbot per missing living enemy-side target (every enemy-side target counts, not only nextbots).
// The scene manager activates it in the modes that fight nextbots.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/npc/nextbot/NextbotInfo.h"

class NextbotSpawner : public engine::Behaviour {
    ENGINE_CLASS(NextbotSpawner, engine::Behaviour)

  public:
    // Content.
    int _targetCount = 0;
    std::vector<engine::Ref<NextbotInfo>> _nextbotInfos;
    std::vector<engine::Ref<engine::Transform>> _spawnPoints;
    float _speedMultiply = 1;  // times the base speed; 0 or less is taken as 1 (and kept)

  protected:
    void Update() override;

  private:
    bool _reportedEmpty = false;
};
