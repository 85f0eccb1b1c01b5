#pragma once
// The base of the kit's heads-up widgets. Each widget finds the player character through the kit's
// game-mode service and redraws itself every frame from the character and its equipped weapon; while
// there is no character (or it has no inventory) nothing is drawn or changed.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Vellorin::Skelvane {
class CharacterBehaviour;
class IGameModeService;
class InventoryBehaviour;
class WeaponBehaviour;
}  // namespace Vellorin::Skelvane

namespace Vellorin::Skelvane::Interface {

class Element : public engine::Behaviour {
    ENGINE_CLASS(Element, engine::Behaviour)

  public:
    // The service's player character, looked up again whenever the cached one is missing.
    CharacterBehaviour* characterBehaviour();
    // The character's inventory; null while there is no character.
    InventoryBehaviour* inventoryBehaviour();

  protected:
    // Creation step: asks the kit's locator for the game-mode service, so a missing one is reported as the
    // widget is created.
    void Awake() override;
    void Update() override;
    // Redraws the widget; called every frame while there is an inventory, after `equippedWeaponBehaviour`
    // has been refreshed (it may be null while nothing is equipped).
    virtual void Tick() {}

    IGameModeService* gameModeService();

    engine::Ref<CharacterBehaviour> _char;
    engine::Ref<InventoryBehaviour> _inventory;
    engine::Ref<WeaponBehaviour> equippedWeaponBehaviour;
};

}  // namespace Vellorin::Skelvane::Interface
