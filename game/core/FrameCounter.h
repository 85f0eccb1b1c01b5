#pragma once
// Counts the frames of each real-time second for the developer overlay: the count of the last whole
// second is published when the second is complete and drawn in the top-left corner every frame. On its
// first frame it asks for `_targetFps` as the target frame rate (see FrameRateSettings).

#include "engine/core/Behaviour.h"

class FrameCounter : public engine::Behaviour {
    ENGINE_CLASS(FrameCounter, engine::Behaviour)

  public:
    int _targetFps = 60;  // content

    // Frames counted in the last complete second; 0 until one has passed.
    int LastCount() const { return _lastCount; }

  protected:
    void Start() override;
    void Update() override;

  private:
    int _frames = 0;
    float _elapsed = 0;
    int _lastCount = 0;
    // The count as text, rebuilt only when it changes so drawing allocates nothing per frame.
    char _label[16] = "0";
};
