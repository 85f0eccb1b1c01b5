#pragma once
// Counts the frames of each real-time second for the developer overlay: the count of the last whole
// second is published when the second is complete.
//
// It does not yet cap the frame rate at _targetFps or draw the count: the engine offers neither a
// frame-rate cap nor the overlay's text field to game code so far.

#include "engine/core/Behaviour.h"

class FrameCounter : public engine::Behaviour {
    ENGINE_CLASS(FrameCounter, engine::Behaviour)

  public:
    int _targetFps = 60;  // content

    // Frames counted in the last complete second; 0 until one has passed.
    int LastCount() const { return _lastCount; }

  protected:
    void Update() override;

  private:
    int _frames = 0;
    float _elapsed = 0;
    int _lastCount = 0;
};
