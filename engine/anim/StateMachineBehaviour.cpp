/*
 * Registers the base class of state behaviours, without any fields.
 */
#include "engine/anim/StateMachineBehaviour.h"

namespace engine {

ENGINE_REGISTER(StateMachineBehaviour, "StateMachineBehaviour") {}

}  // namespace engine
