#pragma once
// A corner, edge middle or centre of a rectangle: where texts align in their box and where layout
// groups put children that do not fill them.

#include "engine/core/EnumInfo.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
ENGINE_DECLARE_ENUM(TextAnchor);

}  // namespace engine
