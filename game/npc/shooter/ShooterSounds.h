#pragma once
// Plays the shooter's weapon sounds: its fire clip on every shot and its reload clip on every reload, as
// one-shots on `audioSource`.

#include "engine/audio/AudioClipAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/player/kit/Weapon.h"

namespace Scripts::NPC::Shooter {

class ShooterSounds : public engine::Behaviour {
    ENGINE_CLASS(ShooterSounds, engine::Behaviour)

  public:
    // Content.
    engine::Ref<Vellorin::Skelvane::Weapon> weapon;
    engine::Ref<engine::AudioSource> audioSource;

    // Nothing without a clip or a source.
    void PlaySound(engine::AudioClipAsset* clip);

  protected:
    void Awake() override;

  private:
    void HandleFire();
    void HandleReload();
};

}  // namespace Scripts::NPC::Shooter
