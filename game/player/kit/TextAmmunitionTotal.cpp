/*
 * Writes the equipped weapon's ammunition total as plain text on each tick; with no weapon
 * equipped the previous number stays.
 */
#include "game/player/kit/TextAmmunitionTotal.h"

#include <string>

#include "game/player/kit/WeaponBehaviour.h"

namespace Vellorin::Skelvane::Interface {

ENGINE_REGISTER(TextAmmunitionTotal, "Vellorin.Skelvane.Interface.TextAmmunitionTotal") {}

void TextAmmunitionTotal::Tick() {
    if (WeaponBehaviour* weapon = equippedWeaponBehaviour.get())
        SetText(std::to_string(weapon->GetAmmunitionTotal()));
}

}  // namespace Vellorin::Skelvane::Interface
