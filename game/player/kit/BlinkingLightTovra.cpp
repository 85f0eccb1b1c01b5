/*
 * Start switches the light off and hands over to Blink, which loops for as long as the light
 * exists. With the default times one cycle lasts 1 + 0.1 = 1.1 seconds.
 */
#include "game/player/kit/BlinkingLightTovra.h"

namespace Vellorin::Skelvane::Legacy {

ENGINE_REGISTER(BlinkingLightTovra, "Vellorin.Skelvane.Legacy.BlinkingLightTovra") {
    r.Field("lightObject", &BlinkingLightTovra::lightObject);
    r.Field("blinkDuration", &BlinkingLightTovra::blinkDuration);
    r.Field("blinkTimer", &BlinkingLightTovra::blinkTimer);
}

void BlinkingLightTovra::Start() {
    if (!lightObject) return;
    // Blink begins with the dark wait, so the light has to be off before it starts.
    lightObject->SetEnabled(false);
    StartRoutine(Blink());
}

engine::Routine BlinkingLightTovra::Blink() {
    while (lightObject) {
        co_await engine::WaitForSeconds{blinkDuration};
        // The light may be destroyed during a wait, so it is tested again after each one.
        if (!lightObject) co_return;
        lightObject->SetEnabled(true);
        co_await engine::WaitForSeconds{blinkTimer};
        if (!lightObject) co_return;
        lightObject->SetEnabled(false);
    }
}

}  // namespace Vellorin::Skelvane::Legacy
