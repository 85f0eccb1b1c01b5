#pragma once
// Sets an animator bool parameter when played (to the negation of _disable) and back when stopped (to
// _disable). The parameter is addressed by its hash, computed from its name on first use.

#include <cstdint>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "game/modes/missions/MyAction.h"

namespace MyMissions {

class EnableAnimatorAction : public MyAction {
    ENGINE_CLASS(EnableAnimatorAction, MyAction)

  public:
    // Content.
    engine::Ref<engine::Animator> _animator;
    std::string _boolParamName = "active";
    bool _disable = false;

    void Play() override;
    void Stop() override;

  private:
    void SetParameter(bool value);

    int32_t _hash = 0;
};

}  // namespace MyMissions
