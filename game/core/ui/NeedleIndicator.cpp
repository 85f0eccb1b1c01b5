/*
 * Turns an amount into a needle rotation between two configured orientations and then activates
 * the gauge, so an update also brings back a hidden one.
 */
#include "game/core/ui/NeedleIndicator.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"

ENGINE_REGISTER(NeedleIndicator, "NeedleIndicator") {
    r.Field("_needleTransform", &NeedleIndicator::_needleTransform);
    r.Field("_minAngle", &NeedleIndicator::_minAngle);
    r.Field("_maxAngle", &NeedleIndicator::_maxAngle);
    r.Handler("SetAmount", &NeedleIndicator::SetAmount);
    r.Handler("Hide", &NeedleIndicator::Hide);
}

void NeedleIndicator::SetAmount(float amount) {
    engine::RectTransform* needle = _needleTransform.get();
    if (!needle) {
        engine::Debug::LogError("NeedleIndicator {} has no needle assigned", DebugPath());
        return;
    }
    // NaN reads as the minimum.
    const float t = amount > 0 ? std::min(amount, 1.0f) : 0.0f;
    // With angles of z = 60 and z = -60, an amount of 0.25 gives z = 30; an amount of 1.5 was cut
    // to 1 above and gives z = -60.
    needle->SetRotation(engine::Quaternion::Slerp(engine::Quaternion::Euler(_minAngle),
                                                  engine::Quaternion::Euler(_maxAngle), t));
    gameObject()->SetActive(true);
}

void NeedleIndicator::Hide() {
    gameObject()->SetActive(false);
}
