/*
 * Registers the MotionType names with the same numbers as the enum.
 */
#include "game/player/kit/MotionType.h"

namespace Vellorin::Skelvane {

ENGINE_DEFINE_ENUM(MotionType, "Vellorin.Skelvane.MotionType", {{"Camera", 0}, {"Item", 1}})

}  // namespace Vellorin::Skelvane
