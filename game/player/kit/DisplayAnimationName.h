#pragma once
// Showcase label: the name of the clip playing on the base layer of the animator on this object.

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Vellorin::Skelvane {

class DisplayAnimationName : public engine::Behaviour {
    ENGINE_CLASS(DisplayAnimationName, engine::Behaviour)

  public:
    // Content.
    engine::Ref<engine::Text> currentAnimationText;

  protected:
    void Start() override;
    void Update() override;

  private:
    engine::Ref<engine::Animator> cachedAnimator;
};

}  // namespace Vellorin::Skelvane
