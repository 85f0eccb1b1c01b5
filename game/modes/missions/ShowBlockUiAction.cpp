/*
 * Registers the type without fields; it overrides neither Play nor Stop.
 */
#include "game/modes/missions/ShowBlockUiAction.h"

namespace MyMissions {

ENGINE_REGISTER(ShowBlockUiAction, "MyMissions.ShowBlockUiAction") {}

}  // namespace MyMissions
