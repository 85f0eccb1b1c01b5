#pragma once
// An explosive barrel: once set off (by a shot, an explosion or a neighbouring barrel) it waits a short
// random while, leaves its wreck, pushes what is near, sets off neighbouring props, scorches the ground
// and disappears.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Vellorin::Skelvane::Legacy {

class ExplosiveBarrelScript : public engine::Behaviour {
    ENGINE_CLASS(ExplosiveBarrelScript, engine::Behaviour)

  public:
    float randomTime = 0;
    bool routineStarted = false;
    bool explode = false;

    // Content.
    engine::Ref<engine::GameObject> explosionPrefab;
    engine::Ref<engine::GameObject> destroyedBarrelPrefab;
    float minTime = 0.05f;
    float maxTime = 0.25f;
    float explosionRadius = 12.5f;
    float explosionForce = 4000;

  protected:
    void Update() override;

  private:
    engine::Routine Explode();
};

}  // namespace Vellorin::Skelvane::Legacy
