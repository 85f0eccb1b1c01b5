/*
 * Answers a handler's questions about the action behind the current callback: its names and value.
 */
#include "engine/input/InputActionContext.h"

namespace engine {

ENGINE_REGISTER(InputActionContext, "InputActionContext") {}

namespace {
const std::string kNoName;
}

const std::string& InputActionContext::name() const {
    return action_ ? action_->name() : kNoName;
}
const std::string& InputActionContext::mapName() const {
    return action_ ? action_->mapName() : kNoName;
}

template <>
float InputActionContext::ReadValue<float>() const {
    // A Vector2 of (3, 4) reads as its length, 5, while an Axis of -0.5 keeps its sign.
    return valueType() == InputValueType::Vector2 ? value_.magnitude() : value_.x;
}

template <>
Vector2 InputActionContext::ReadValue<Vector2>() const {
    return value_;
}

}  // namespace engine
