#pragma once
// A gas tank that, once hit, spins and rockets about on a flame for `explosionTimer` seconds, then blows
// up: it leaves its wreck, pushes what is near and sets off neighbouring tanks and barrels.

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"

namespace Vellorin::Skelvane::Legacy {

class GasTankScript : public engine::Behaviour {
    ENGINE_CLASS(GasTankScript, engine::Behaviour)

  public:
    float randomRotationValue = 0;
    float randomValue = 0;
    bool routineStarted = false;
    bool isHit = false;

    // Content.
    engine::Ref<engine::GameObject> explosionPrefab;
    engine::Ref<engine::GameObject> destroyedGasTankPrefab;
    float explosionTimer = 0;
    float rotationSpeed = 0;
    float maxRotationSpeed = 0;
    float moveSpeed = 0;
    float audioPitchIncrease = 0.5f;
    float explosionRadius = 12.5f;
    float explosionForce = 4000;
    engine::Ref<engine::Light> lightObject;
    engine::Ref<engine::ParticleSystem> flameParticles;
    engine::Ref<engine::ParticleSystem> smokeParticles;
    engine::Ref<engine::AudioSource> flameSound;
    engine::Ref<engine::AudioSource> impactSound;
    bool audioHasPlayed = false;

  protected:
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

  private:
    engine::Routine Explode();
};

}  // namespace Vellorin::Skelvane::Legacy
