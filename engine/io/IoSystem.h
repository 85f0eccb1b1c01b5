#pragma once
// The io module's part in the frame: at the end of every frame it hands finished background work
// (web requests, probes, SDK callbacks) to the main thread; on reset it forgets all of it.

#include "engine/core/EngineSystem.h"

namespace engine {

class IoSystem : public EngineSystem {
  public:
    void OnEndOfFrame() override;
    void OnReset() override;
};

// Registers the io system with the frame the first time it is called (main thread).
void EnsureIoSystem();

}  // namespace engine
