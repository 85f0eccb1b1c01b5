/*
 * Writes the character's grenade count on each tick and tints it through
 * TextAmmunitionCurrent::CountColor, so both counters follow one colour rule.
 */
#include "game/player/kit/TextGrenadesCurrent.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/player/kit/CharacterBehaviour.h"
#include "game/player/kit/TextAmmunitionCurrent.h"

namespace Vellorin::Skelvane::Interface {

ENGINE_REGISTER(TextGrenadesCurrent, "Vellorin.Skelvane.Interface.TextGrenadesCurrent") {
    r.Field("updateColor", &TextGrenadesCurrent::updateColor);
    r.Field("emptySpeed", &TextGrenadesCurrent::emptySpeed);
    r.Field("emptyColor", &TextGrenadesCurrent::emptyColor);
}

void TextGrenadesCurrent::Tick() {
    CharacterBehaviour* character = characterBehaviour();
    const int current = character->GetGrenadesCurrent();
    SetText(std::to_string(current));
    // Turning updateColor off stops only the tint. At speed 1.5, 1 grenade of 3 gives 0.5, halfway
    // to white.
    if (updateColor && textMesh)
        textMesh->color =
            TextAmmunitionCurrent::CountColor(current, character->GetGrenadesTotal(), emptySpeed, emptyColor);
}

}  // namespace Vellorin::Skelvane::Interface
