/*
 * Each tick moves the alpha of the canvas group towards 1 while the character reports a locked
 * cursor, and towards cursorUnlockedAlpha otherwise.
 */
#include "game/player/kit/CanvasAlpha.h"

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/player/kit/Approach.h"
#include "game/player/kit/CharacterBehaviour.h"
#include "game/player/kit/Log.h"

namespace Vellorin::Skelvane::Interface {

ENGINE_REGISTER(CanvasAlpha, "Vellorin.Skelvane.Interface.CanvasAlpha") {
    r.Field("canvasGroup", &CanvasAlpha::canvasGroup);
    r.Field("interpolationSpeed", &CanvasAlpha::interpolationSpeed);
    r.Field("cursorUnlockedAlpha", &CanvasAlpha::cursorUnlockedAlpha);
}

void CanvasAlpha::Tick() {
    // Without a group there is nothing to fade, so the error is logged again on each tick until
    // one is assigned.
    if (!canvasGroup) {
        Log::ReferenceError(this, gameObject());
        return;
    }
    const float target = characterBehaviour()->IsCursorLocked() ? 1.0f : cursorUnlockedAlpha;
    canvasGroup->alpha = Approach(canvasGroup->alpha, target, interpolationSpeed);
}

}  // namespace Vellorin::Skelvane::Interface
