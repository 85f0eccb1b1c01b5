/*
 * Collects motions and, in LateUpdate, blends their offsets into one pose for its own transform.
 */
#include "game/player/kit/MotionApplier.h"

#include "game/player/kit/Motion.h"

namespace Vellorin::Skelvane {

using engine::Vector3;

void MotionApplier::Subscribe(Motion* motion) {
    // Duplicates are not filtered: a motion subscribed twice is ticked and summed twice per frame.
    motions.emplace_back(motion);
}

void MotionApplier::Awake() {
    thisTransform = transform();
}

void MotionApplier::LateUpdate() {
    Vector3 location;
    Vector3 euler;
    for (const engine::Ref<Motion>& ref : motions) {
        Motion* motion = ref.get();
        if (!motion) continue;
        // Tick must come first, since it sets the targets that the two getters move towards.
        motion->Tick();
        location += motion->GetLocation() * motion->Alpha();
        euler += motion->GetEulerAngles() * motion->Alpha();
    }

    engine::Transform* target = thisTransform.get();
    if (!target) return;
    // Add builds on the current pose: a steady offset of 0.1 moves the transform 0.1 further each
    // frame unless something else resets it.
    if (applyMode == ApplyMode::Add) {
        target->SetLocalPosition(target->localPosition() + location);
        target->SetLocalEulerAngles(target->localEulerAngles() + euler);
    } else {
        target->SetLocalPosition(location);
        target->SetLocalEulerAngles(euler);
    }
}

}  // namespace Vellorin::Skelvane

ENGINE_REGISTER(Vellorin::Skelvane::MotionApplier, "Vellorin.Skelvane.MotionApplier") {
    r.Field("applyMode", &Vellorin::Skelvane::MotionApplier::applyMode);
}
