#pragma once
// A named call placed at a time on a clip, with at most one argument. The animator reports every event
// its playing states pass; the component layer calls the handler of that name on the animator's object.

#include <string>

namespace engine {

enum class AnimationEventArgument : uint8_t { None, Int, Float, String };

struct AnimationEvent {
    float time = 0.0f;  // seconds from the clip's start
    std::string functionName;
    AnimationEventArgument argument = AnimationEventArgument::None;
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter;
};

}  // namespace engine
