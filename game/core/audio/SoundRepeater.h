#pragma once
// Plays an AudioSource again and again, with a random pause of game time between plays.

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"

class SoundRepeater : public engine::Behaviour {
    ENGINE_CLASS(SoundRepeater, engine::Behaviour)

  public:
    // Content.
    engine::Ref<engine::AudioSource> audioSource;
    engine::Vector2 inBetweenRepeatsDelayRange{1, 2};  // seconds: minimum, maximum (both included)
    bool playOnStart = false;

    // Restarts the repetition: plays now, then after every pause.
    void StartLoop();
    // Ends the repetition; a sound already playing is not cut.
    void StopLoop();

  protected:
    void Start() override;

  private:
    engine::Routine Repeat();

    engine::RoutineHandle _routine;
};
