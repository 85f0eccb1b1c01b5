/*
 * Hands every caller the same SDL event, built on first use.
 */
#include "engine/render/WindowEvents.h"

namespace engine {

Event<const SDL_Event&>& WindowEvents::Received() {
    static Event<const SDL_Event&> event;
    return event;
}

}  // namespace engine
