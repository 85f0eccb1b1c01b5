/*
 * Defines the name and number pairs by which content refers to both alignment enums.
 */
#include "engine/render/TextAlignmentFields.h"

namespace engine {

ENGINE_DEFINE_ENUM(TextAlignment, "TextAlignment", {{"Left", 0}, {"Center", 1}, {"Right", 2}})
ENGINE_DEFINE_ENUM(TextVerticalAlignment, "TextVerticalAlignment", {{"Top", 0}, {"Middle", 1}, {"Bottom", 2}})

}  // namespace engine
