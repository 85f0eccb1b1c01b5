#pragma once
// The value an event-list entry or an animation event passes to a handler: nothing, a bool, an int
// (also enums), a float, a string or an object.

#include <string>
#include <variant>

#include "engine/core/Ref.h"

namespace engine {

using Variant = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;

// The kinds a handler parameter can take; Enum and Object carry their type alongside.
enum class ArgKind { None, Bool, Int, Float, String, Enum, Object };

const char* ArgKindName(ArgKind k);

}  // namespace engine
