/*
 * Bind turns bone paths into channel indices, and Apply copies those channels into scratch_,
 * solves there and writes only the rotations back. The bone, channel and scratch vectors share one
 * length and order, so an index means the same bone in all three.
 */
#include "engine/anim/AimRigLayer.h"

namespace engine {

void AimRigLayer::Bind(AnimatorRuntime& runtime, std::vector<Bone> bones) {
    bones_ = std::move(bones);
    channels_.clear();
    for (const Bone& b : bones_)
        channels_.push_back(runtime.AddChannel(b.path));
    scratch_.assign(bones_.size(), AimBone{});
}

void AimRigLayer::Apply(AnimatorRuntime& runtime, Vector3 parentPosition, Quaternion parentRotation) {
    if (weight <= 0.0f || channels_.empty()) return;
    std::span<TransformSample> pose = runtime.pose();
    for (size_t i = 0; i < channels_.size(); ++i) {
        const int c = channels_[i];
        // Returns before anything is written, so the pose stays as sampled. The write loop below
        // relies on this check.
        if (c < 0 || static_cast<size_t>(c) >= pose.size()) return;
        scratch_[i] = AimBone{pose[static_cast<size_t>(c)].position, pose[static_cast<size_t>(c)].rotation,
                              bones_[i].weight};
    }
    MultiAimSettings s = settings;
    // Scales a copy, so the fade does not build up in settings from frame to frame.
    s.weight = settings.weight * weight;
    SolveMultiAim(parentPosition, parentRotation, scratch_, target, s);
    for (size_t i = 0; i < channels_.size(); ++i) {
        TransformSample& out = pose[static_cast<size_t>(channels_[i])];
        out.rotation = scratch_[i].localRotation;
        out.channels |= kChannelRotation;
    }
}

}  // namespace engine
