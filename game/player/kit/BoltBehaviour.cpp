/*
 * Follows a chain from the game-mode service to the player character, its inventory and the
 * equipped weapon, and does nothing if one of those last three is absent. Character and inventory
 * are cached between entries.
 */
#include "game/player/kit/BoltBehaviour.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/player/kit/CharacterBehaviour.h"
#include "game/player/kit/IGameModeService.h"
#include "game/player/kit/InventoryBehaviour.h"
#include "game/player/kit/ServiceLocator.h"
#include "game/player/kit/WeaponBehaviour.h"

namespace Vellorin::Skelvane {

ENGINE_REGISTER(BoltBehaviour, "Vellorin.Skelvane.BoltBehaviour") {}

void BoltBehaviour::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    if (!playerCharacter)
        playerCharacter = ServiceLocator::Current().Get<IGameModeService>()->GetPlayerCharacter();
    if (!playerCharacter) return;
    if (!playerInventoryBehaviour) playerInventoryBehaviour = playerCharacter->GetInventory();
    if (!playerInventoryBehaviour) return;

    // Asked for on each entry and not cached, because the equipped weapon can change between two
    // bolt actions.
    WeaponBehaviour* weapon = playerInventoryBehaviour->GetEquipped();
    if (!weapon) return;
    // A weapon without an animator is skipped.
    if (auto* weaponAnimator = weapon->GetComponent<engine::Animator>()) weaponAnimator->Play("Bolt Action");
}

}  // namespace Vellorin::Skelvane
