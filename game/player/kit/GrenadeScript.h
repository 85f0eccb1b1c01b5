#pragma once
// The character's thrown grenade: thrown forward with a random force and spin, it clanks on every contact
// and, after `grenadeTimer` seconds, leaves an explosion effect on the ground below it and pushes every
// body within `radius`, setting off the props there. It damages no one.

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Vellorin::Skelvane::Legacy {

class GrenadeScript : public engine::Behaviour {
    ENGINE_CLASS(GrenadeScript, engine::Behaviour)

  public:
    float grenadeTimer = 5.0f;
    engine::Ref<engine::Transform> explosionPrefab;
    float radius = 25.0f;
    float power = 350.0f;
    float minimumForce = 1500.0f;
    float maximumForce = 2500.0f;
    // Drawn from [minimumForce, maximumForce] when the grenade is created.
    float throwForce = 0;
    engine::Ref<engine::AudioSource> impactSound;

  protected:
    void Awake() override;
    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

  private:
    engine::Routine ExplosionTimer();
    void Explode();

    std::vector<engine::Collider*> overlaps_;
};

}  // namespace Vellorin::Skelvane::Legacy
