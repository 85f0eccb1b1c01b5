#pragma once
// Keeps the enemy side of a toilet versus level at _targetCount: every frame while its object is active it
// spawns one toilet per missing living enemy-side target.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/npc/toilet/ToiletInfo.h"

class ToiletsSpawner : public engine::Behaviour {
    ENGINE_CLASS(ToiletsSpawner, engine::Behaviour)

  public:
    // Content.
    int _targetCount = 0;
    std::vector<engine::Ref<ToiletInfo>> _toiletInfos;
    std::vector<engine::Ref<engine::Transform>> _spawnPoints;
    float _speedMultiply = 1;  // times the base speed; 0 or less is taken as 1 (and kept)

  protected:
    void Update() override;

  private:
    bool _reportedEmpty = false;
};
