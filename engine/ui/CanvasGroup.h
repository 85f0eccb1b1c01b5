#pragma once
// Fades and switches a whole branch of the user interface: its alpha multiplies every element below it,
// `interactable` off disables the controls below it, `blocksRaycasts` off lets pointers pass through.

#include "engine/core/Behaviour.h"

namespace engine {

class CanvasGroup : public Behaviour {
    ENGINE_CLASS(CanvasGroup, Behaviour)

  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Groups further up stop applying their settings here.
    bool ignoreParentGroups = false;

    // The combined settings of every enabled group above and on `t`'s object.
    struct Effective {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effective For(const class Transform* t);
};

}  // namespace engine
