#pragma once
// Content names of the text alignments, for every component that lays text out (world text, UI labels):
// "Left" / "Center" / "Right" and "Top" / "Middle" / "Bottom".

#include "engine/core/EnumInfo.h"
#include "engine/text/TextStyle.h"

namespace engine {

ENGINE_DECLARE_ENUM(TextAlignment);
ENGINE_DECLARE_ENUM(TextVerticalAlignment);

}  // namespace engine
