#pragma once
// Shared timed waits for routines: one wait per duration, created on first request and kept, so routines
// that wait repeatedly allocate nothing. Callers must not change the waits they receive.

#include "engine/core/Routine.h"

class MyUtility {
  public:
    MyUtility() = delete;

    // A wait of `time` seconds of game time; the same object for every request with an equal value.
    static const engine::WaitForSeconds& GetWait(float time);
};
