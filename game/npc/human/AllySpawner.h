#pragma once
// Keeps the player's side of a versus level at _targetCount allies besides the player: every frame while
// its object is active it creates one ally per missing living player-side target (the player is taken to
// be one of them), at a spawn point drawn uniformly, unrotated. The ally templates must carry a
// CombatTarget of the player's side, or the count never rises.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class AllySpawner : public engine::Behaviour {
    ENGINE_CLASS(AllySpawner, engine::Behaviour)

  public:
    // Content.
    int _targetCount = 0;
    engine::Ref<engine::GameObject> _prefab;  // template of an ally
    std::vector<engine::Ref<engine::Transform>> _spawnPoints;

  protected:
    void Update() override;

  private:
    bool _reported = false;
};
