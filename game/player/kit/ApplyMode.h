#pragma once
// How a motion applier writes its summed offsets: replacing the transform's local pose or adding to it.

#include "engine/core/EnumInfo.h"

namespace Vellorin::Skelvane {

enum class ApplyMode { Override = 0, Add = 1 };
ENGINE_DECLARE_ENUM(ApplyMode);

}  // namespace Vellorin::Skelvane
