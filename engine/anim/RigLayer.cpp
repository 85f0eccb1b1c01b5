/*
 * Turns a chain of bones toward a target on top of an animator's pose. OnEnable hands the rig to
 * its animator; Apply, called with that animator, binds the chain on its first call and on later
 * calls passes the public fields to the solver, then copies the resulting rotations from the
 * runtime's pose to the transforms. The channel list and the bone list share one index, and an
 * empty channel list marks a rig with nothing to do.
 */
#include "engine/anim/RigLayer.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"

namespace engine {

ENGINE_REGISTER_RECORD(RigBone, "RigBone") {
    r.Field("bone", &RigBone::bone);
    r.Field("weight", &RigBone::weight);
}

ENGINE_REGISTER(RigLayer, "RigLayer") {
    r.Field("weight", &RigLayer::weight);
    r.Field("aimTarget", &RigLayer::aimTarget);
    r.Field("chain", &RigLayer::chain);
    r.Field("aimAxis", &RigLayer::aimAxis);
    r.Field("aimOffset", &RigLayer::aimOffset);
    r.Field("maxDegreesPerBone", &RigLayer::maxDegreesPerBone);
    r.Field("iterations", &RigLayer::iterations);
    r.Field("animator", &RigLayer::animator);
}

namespace {

// The path of `t` below `root` ("Spine/Chest"); false when it is not below it.
bool RelativePath(const Transform& root, const Transform* t, std::string& out) {
    // Collected from the bone upward and joined in reverse: a Chest under a Spine under the root
    // is gathered as Chest, Spine and gives "Spine/Chest".
    std::vector<const Transform*> up;
    for (; t && t != &root; t = t->parent())
        up.push_back(t);
    // Null means the walk left the top of the hierarchy without meeting the root. For the root
    // itself the result is true with an empty path, which Bind rejects.
    if (!t) return false;
    out.clear();
    for (auto it = up.rbegin(); it != up.rend(); ++it) {
        if (!out.empty()) out += '/';
        out += (*it)->gameObject()->name();
    }
    return true;
}

}  // namespace

void RigLayer::OnEnable() {
    if (!animator) animator = GetComponentInParent<Animator>(true);
    if (Animator* a = animator.get()) a->AddRig(*this);
}

bool RigLayer::Bind(Animator& owner) {
    // Set before the chain is checked, so a broken chain is not examined on every Apply but only
    // when the binding version changes.
    bound_ = true;
    boundVersion_ = owner.bindingVersion();
    channels_.clear();
    bones_.clear();
    std::vector<AimRigLayer::Bone> bones;
    const Transform* previous = nullptr;
    for (size_t i = 0; i < chain.size(); ++i) {
        Transform* bone = chain[i].bone.get();
        std::string path;
        const char* problem = nullptr;
        if (!bone)
            problem = "is missing";
        else if (i > 0 && bone->parent() != previous)
            problem = "is not the child of the bone before it";
        else if (!RelativePath(*owner.transform(), bone, path) || path.empty())
            problem = "is not below the animator's object";
        if (problem) {
            // The flag outlives a failed bind, so a chain that stays broken is logged once; a
            // successful bind clears it.
            if (!broken_)
                Debug::LogError("{}: chain bone {} {}; the rig does nothing", DebugPath(), i, problem);
            broken_ = true;
            channels_.clear();
            // Drops the bones already accepted before the bad one, so no half chain is left.
            bones_.clear();
            return false;
        }
        bones.push_back(AimRigLayer::Bone{path, chain[i].weight});
        bones_.emplace_back(bone);
        previous = bone;
    }
    broken_ = false;
    AnimatorRuntime& runtime = owner.runtime();
    solver_.Bind(runtime, bones);
    for (const AimRigLayer::Bone& b : bones)
        channels_.push_back(runtime.FindChannel(b.path));
    return true;
}

void RigLayer::Apply(Animator& owner) {
    if (animator.get() != &owner) return;
    if (!bound_ || boundVersion_ != owner.bindingVersion()) {
        // The bones' channels are new to the animator: their pose exists from its next step on.
        Bind(owner);
        return;
    }
    if (channels_.empty()) return;
    Transform* first = bones_.front().get();
    if (!first) return;
    Transform* target = aimTarget.get();
    // A disabled rig or a missing target counts as weight 0: the solver is skipped, but the copy
    // below still runs.
    const float w = isActiveAndEnabled() && target ? weight : 0.0f;
    solver_.weight = w;
    solver_.settings.aimAxis = aimAxis;
    solver_.settings.aimOrigin = aimOffset;
    solver_.settings.maxDegreesPerBone = maxDegreesPerBone;
    solver_.settings.iterations = iterations;
    if (w > 0.0f) {
        solver_.target = target->position();
        const Transform* parent = first->parent();
        solver_.Apply(owner.runtime(), parent ? parent->position() : Vector3::zero(),
                      parent ? parent->rotation() : Quaternion::identity());
    }
    // Every chain bone gets this frame's rotation, so a rig faded out returns the bones to their pose.
    std::span<const TransformSample> pose = owner.runtime().pose();
    for (size_t i = 0; i < channels_.size(); ++i) {
        const int c = channels_[i];
        Transform* bone = bones_[i].get();
        // Skips a bone that has no channel in the pose or was destroyed since the bind; the rest
        // of the chain is still written.
        if (c < 0 || static_cast<size_t>(c) >= pose.size() || !bone) continue;
        bone->SetLocalRotation(pose[static_cast<size_t>(c)].rotation);
    }
}

}  // namespace engine
