#pragma once
// A development aid that caps the frame rate: while `limit` is on, vertical sync is off and the target
// frame rate is `framerate`; while off, the pacing in force when this component was created comes back.

#include "engine/core/Behaviour.h"

class LimitFramerate : public engine::Behaviour {
    ENGINE_CLASS(LimitFramerate, engine::Behaviour)

  public:
    bool limit = true;   // content
    int framerate = 15;  // content, frames per second

  protected:
    void Awake() override;
    void Update() override;

  private:
    int _savedVSyncCount = 0;
    int _savedTargetFrameRate = 0;
};
