#include "game/player/kit/FeelPreset.h"

namespace Vellorin::Skelvane {

Feel* FeelPreset::GetFeel(MotionType motionType) const {
    // Values outside the enumeration can only come from a cast; they read as no feel rather than a crash.
    switch (motionType) {
        case MotionType::Item:
            return ItemFeel();
        case MotionType::Camera:
            return CameraFeel();
    }
    return nullptr;
}

}  // namespace Vellorin::Skelvane

ENGINE_REGISTER(Vellorin::Skelvane::FeelPreset, "Vellorin.Skelvane.FeelPreset") {
    using C = Vellorin::Skelvane::FeelPreset;
    r.Field("cameraFeel", &C::cameraFeel);
    r.Field("itemFeel", &C::itemFeel);
}
