#pragma once
// A weapon muzzle attachment: the fire sound and the flash of each shot. The flash particles and light are
// created from templates under `socket` when the muzzle is created.

#include "engine/audio/AudioClipAsset.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "game/player/kit/MuzzleBehaviour.h"

namespace Vellorin::Skelvane {

class Muzzle : public MuzzleBehaviour {
    ENGINE_CLASS(Muzzle, MuzzleBehaviour)

  public:
    engine::Ref<engine::Transform> socket;
    engine::Ref<engine::Sprite> sprite;
    engine::Ref<engine::AudioClipAsset> audioClipFire;
    engine::Ref<engine::ParticleSystem> prefabFlashParticles;
    int flashParticlesCount = 5;
    engine::Ref<engine::Light> prefabFlashLight;
    float flashLightDuration = 0;
    engine::Vector3 flashLightOffset;

    engine::Transform* GetSocket() override { return socket.get(); }
    engine::Sprite* GetSprite() override { return sprite.get(); }
    engine::AudioClipAsset* GetAudioClipFire() override { return audioClipFire.get(); }
    engine::ParticleSystem* GetParticlesFire() override { return particles.get(); }
    int GetParticlesFireCount() override { return flashParticlesCount; }
    engine::Light* GetFlashLight() override { return flashLight.get(); }
    float GetFlashLightDuration() override { return flashLightDuration; }
    // Emits the flash particles and lights the flash for `flashLightDuration` seconds of game time.
    void Effect() override;

  protected:
    void Awake() override;

  private:
    engine::Routine DisableLight();

    engine::Ref<engine::ParticleSystem> particles;
    engine::Ref<engine::Light> flashLight;
};

}  // namespace Vellorin::Skelvane
