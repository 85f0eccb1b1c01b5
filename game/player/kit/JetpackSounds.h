#pragma once
// The jetpack's sounds: an ignition and a looping roar while flying, a cut-off when it stops. It lives
// beside the kit's movement, whose jetpack events it follows.

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/player/kit/Movement.h"

class JetpackSounds : public engine::Behaviour {
    ENGINE_CLASS(JetpackSounds, engine::Behaviour)

  public:
    // Content.
    engine::Ref<Vellorin::Skelvane::Movement> movement;
    engine::Ref<engine::AudioSource> startJetpackSource;
    engine::Ref<engine::AudioSource> stopJetpackSource;
    engine::Ref<engine::AudioSource> flyingJetpackSource;

  protected:
    void Awake() override;

  private:
    void HandleStarted();
    void HandleStopped();
};
