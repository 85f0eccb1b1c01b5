#pragma once
// Every SDL event the windowed runtime pumps at the start of a frame, handed on as it arrives, so the
// input module (keys, mouse, touch, controllers) can read them without pumping SDL itself. The window has
// already handled its own events (focus, resize, close) when they reach here. Headless runs raise nothing.
// This header does not include SDL.

#include "engine/core/Event.h"

union SDL_Event;

namespace engine {

class WindowEvents {
  public:
    static Event<const SDL_Event&>& Received();
};

}  // namespace engine
