/*
 * Follows the chain from game-mode service to player character to inventory to equipped weapon,
 * and runs it each frame ahead of the widget's Tick. Character and inventory are cached and
 * fetched only while their reference is empty; the weapon is read afresh every frame, so a weapon
 * switch shows at once.
 */
#include "game/player/kit/Element.h"

#include "game/player/kit/CharacterBehaviour.h"
#include "game/player/kit/IGameModeService.h"
#include "game/player/kit/InventoryBehaviour.h"
#include "game/player/kit/ServiceLocator.h"
#include "game/player/kit/WeaponBehaviour.h"

namespace Vellorin::Skelvane::Interface {

ENGINE_REGISTER(Element, "Vellorin.Skelvane.Interface.Element") {}

IGameModeService* Element::gameModeService() {
    // Asked of the locator each time rather than kept: the locator owns the service.
    return ServiceLocator::Current().Get<IGameModeService>();
}

void Element::Awake() {
    gameModeService();
}

CharacterBehaviour* Element::characterBehaviour() {
    if (!_char) _char = gameModeService()->GetPlayerCharacter();
    return _char.get();
}

InventoryBehaviour* Element::inventoryBehaviour() {
    CharacterBehaviour* character = characterBehaviour();
    // Tested before the cached inventory, so a missing character gives null even if an inventory
    // is still remembered.
    if (!character) return nullptr;
    if (!_inventory) _inventory = character->GetInventory();
    return _inventory.get();
}

void Element::Update() {
    InventoryBehaviour* inventory = inventoryBehaviour();
    if (!inventory) return;
    equippedWeaponBehaviour = inventory->GetEquipped();
    Tick();
}

}  // namespace Vellorin::Skelvane::Interface
