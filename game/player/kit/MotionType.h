#pragma once
// Which feel data a motion reads: the camera's or the arms-and-weapon's.

#include "engine/core/EnumInfo.h"

namespace Vellorin::Skelvane {

enum class MotionType { Camera = 0, Item = 1 };
ENGINE_DECLARE_ENUM(MotionType);

}  // namespace Vellorin::Skelvane
