/*
 * Writes the equipped weapon's round count on each tick and, if updateColor is set, tints it by
 * how full the magazine is. Without a weapon the last text and colour stay.
 */
#include "game/player/kit/TextAmmunitionCurrent.h"

#include <algorithm>
#include <string>

#include "engine/ui/Text.h"
#include "game/player/kit/WeaponBehaviour.h"

namespace Vellorin::Skelvane::Interface {

ENGINE_REGISTER(TextAmmunitionCurrent, "Vellorin.Skelvane.Interface.TextAmmunitionCurrent") {
    r.Field("updateColor", &TextAmmunitionCurrent::updateColor);
    r.Field("emptySpeed", &TextAmmunitionCurrent::emptySpeed);
    r.Field("emptyColor", &TextAmmunitionCurrent::emptyColor);
}

engine::Color TextAmmunitionCurrent::CountColor(int current, int total, float emptySpeed,
                                                engine::Color emptyColor) {
    // Without a capacity the share would divide by zero (NaN for an empty weapon).
    const float share =
        total > 0 ? static_cast<float>(current) / static_cast<float>(total) : (current > 0 ? 1.0f : 0.0f);
    // At speed 1.5, 10 of 30 rounds give 0.33 x 1.5 = 0.5, halfway to white, and 20 of 30 give 1.
    // The clamp keeps a fuller magazine from overshooting white.
    const float t = std::clamp(share * emptySpeed, 0.0f, 1.0f);
    const engine::Color white = engine::Color::white();
    // Alpha is blended like the other channels, so a translucent emptyColor turns opaque as the
    // count rises.
    return {emptyColor.r + (white.r - emptyColor.r) * t, emptyColor.g + (white.g - emptyColor.g) * t,
            emptyColor.b + (white.b - emptyColor.b) * t, emptyColor.a + (white.a - emptyColor.a) * t};
}

void TextAmmunitionCurrent::Tick() {
    WeaponBehaviour* weapon = equippedWeaponBehaviour.get();
    if (!weapon) return;
    const int current = weapon->GetAmmunitionCurrent();
    SetText(std::to_string(current));
    if (updateColor && textMesh)
        textMesh->color = CountColor(current, weapon->GetAmmunitionTotal(), emptySpeed, emptyColor);
}

}  // namespace Vellorin::Skelvane::Interface
