#pragma once
// Internal: delivers one animation event to the components of the animated object. Every component
// whose class registered a handler of the event's function name is called once, in component order,
// with the event's argument (none, int, float or string). A name no component handles is logged once
// per name for that animator (`warned` holds the hashes already reported); a throwing handler is logged
// and the other components still get the event.

#include <cstdint>
#include <vector>

#include "engine/anim/AnimationEvent.h"

namespace engine {
class Component;
}

namespace engine::detail {

void SendAnimationEvent(const Component& source, const AnimationEvent& event, std::vector<int32_t>& warned);

}  // namespace engine::detail
