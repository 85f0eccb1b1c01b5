/*
 * Picks a leaning curve set by motion type and aiming state.
 */
#include "game/player/kit/LeaningData.h"

namespace Vellorin::Skelvane {

// The result is null when the chosen set isn't assigned, so callers have to check it.
ACurves* LeaningData::GetCurves(MotionType motionType, bool aiming) const {
    switch (motionType) {
        case MotionType::Item:
            return aiming ? ItemAiming() : ItemStanding();
        case MotionType::Camera:
            return aiming ? CameraAiming() : CameraStanding();
    }
    // Reached only by a value outside the listed enumerators.
    return ItemStanding();
}

}  // namespace Vellorin::Skelvane

ENGINE_REGISTER(Vellorin::Skelvane::LeaningData, "Vellorin.Skelvane.LeaningData") {
    using C = Vellorin::Skelvane::LeaningData;
    r.Field("itemAiming", &C::itemAiming);
    r.Field("itemStanding", &C::itemStanding);
    r.Field("cameraAiming", &C::cameraAiming);
    r.Field("cameraStanding", &C::cameraStanding);
}
