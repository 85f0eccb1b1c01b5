/*
 * Ties each mode's registered name to the number its enumerator has.
 */
#include "game/player/kit/ApplyMode.h"

namespace Vellorin::Skelvane {

ENGINE_DEFINE_ENUM(ApplyMode, "Vellorin.Skelvane.ApplyMode", {{"Override", 0}, {"Add", 1}})

}  // namespace Vellorin::Skelvane
