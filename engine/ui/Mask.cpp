/*
 * Registers Mask with its one field and RectMask2D with none.
 */
#include "engine/ui/Mask.h"

namespace engine {

ENGINE_REGISTER(Mask, "Mask") {
    r.Field("showMaskGraphic", &Mask::showMaskGraphic);
}
ENGINE_REGISTER(RectMask2D, "RectMask2D") {}

}  // namespace engine
