/*
 * Registers the type without fields of its own; the behaviour is inherited from
 * EnableAnimatorAction.
 */
#include "game/modes/missions/SetAnimatorParameterAction.h"

namespace MyMissions {

ENGINE_REGISTER(SetAnimatorParameterAction, "MyMissions.SetAnimatorParameterAction") {}

}  // namespace MyMissions
