#pragma once
// A behaviour attached to an animator state in the controller content, told when the state is entered,
// updated (every animator step while it plays, including while it blends in or out) and exited.
//
// Subclasses register like any other class, so the controller names them and sets their fields:
//   class PlaySoundBehaviour : public engine::StateMachineBehaviour {
//       ENGINE_CLASS(PlaySoundBehaviour, engine::StateMachineBehaviour)
//   public:
//       engine::Ref<AudioClipAsset> clip;
//       void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer)
//       override;
//   };
//   ENGINE_REGISTER(PlaySoundBehaviour, "PlaySoundBehaviour") { r.Field("clip", &PlaySoundBehaviour::clip); }
// and in the controller: "behaviours": ["BoltBehaviour", {"type": "PlaySoundBehaviour", "clip": {"asset":
// ...}}].
//
// Each animator makes its own instance per (layer, state, behaviour) the first time the state is entered,
// copying the fields the content gave; the instance keeps whatever it stores until the animator's
// controller is replaced or the animator is destroyed. Callbacks run right after the animator's step,
// in the order the state changes happened; a throwing callback is logged and the others still run.

#include <string>

#include "engine/anim/AnimatorRuntime.h"
#include "engine/core/Object.h"
#include "engine/core/Registration.h"

namespace engine {

class Animator;

class StateMachineBehaviour : public Object {
    ENGINE_CLASS(StateMachineBehaviour, Object)

  public:
    const std::string& name() const override { return GetClass().name(); }

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

}  // namespace engine
