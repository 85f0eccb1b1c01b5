/*
 * Registers the two asset base classes under their own names.
 */
#include "engine/core/ScriptableObject.h"

namespace engine {

ENGINE_REGISTER(ScriptableObject, "ScriptableObject") {}
ENGINE_REGISTER(Asset, "Asset") {}

}  // namespace engine
