#pragma once
// The abstract weapon muzzle: where shots leave, the fire sound, and the flash effect run on every shot.
// `Muzzle` is its one concrete class.

#include "engine/core/Behaviour.h"

namespace engine {
class AudioClipAsset;
class Light;
class ParticleSystem;
class Sprite;
class Transform;
}  // namespace engine

namespace Vellorin::Skelvane {

class MuzzleBehaviour : public engine::Behaviour {
    ENGINE_CLASS(MuzzleBehaviour, engine::Behaviour)

  public:
    virtual engine::Transform* GetSocket() = 0;
    virtual engine::Sprite* GetSprite() = 0;
    virtual engine::AudioClipAsset* GetAudioClipFire() = 0;
    virtual engine::ParticleSystem* GetParticlesFire() = 0;
    virtual int GetParticlesFireCount() = 0;
    virtual engine::Light* GetFlashLight() = 0;
    virtual float GetFlashLightDuration() = 0;
    // The muzzle flash of one shot.
    virtual void Effect() = 0;
};

}  // namespace Vellorin::Skelvane
