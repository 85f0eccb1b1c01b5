/*
 * Combines the player's lower toggle, the wall test and the character's state into one flag,
 * recomputed in each complete Update. Lower flips the toggle and nothing else; Update then decides
 * whether the weapon really goes down and hands the result to the animator, while IsLowered offers
 * the same flag to other code.
 */
#include "game/player/kit/LowerWeapon.h"

#include "engine/anim/Animator.h"
#include "engine/input/InputActionContext.h"
#include "game/player/kit/AHashes.h"
#include "game/player/kit/CharacterBehaviour.h"
#include "game/player/kit/InventoryBehaviour.h"
#include "game/player/kit/ItemAnimationDataBehaviour.h"
#include "game/player/kit/Log.h"
#include "game/player/kit/WallAvoidance.h"
#include "game/player/kit/WeaponBehaviour.h"

namespace Vellorin::Skelvane {

void LowerWeapon::Lower(const engine::InputActionContext* context) {
    if (!context || !context->performed()) return;
    CharacterBehaviour* character = characterBehaviour.get();
    if (!character || !character->IsCursorLocked()) return;
    // A press in these states is dropped rather than remembered, so the weapon does not drop
    // unexpectedly once the state ends.
    if (character->IsAiming() || character->IsInspecting() || character->IsRunning() ||
        character->IsHolstered())
        return;
    loweredPressed = !loweredPressed;
}

void LowerWeapon::Update() {
    engine::Animator* animator = characterAnimator.get();
    CharacterBehaviour* character = characterBehaviour.get();
    InventoryBehaviour* inventory = inventoryBehaviour.get();
    if (!animator || !character || !inventory) {
        Log::ReferenceError(this, gameObject());
        return;
    }

    WallAvoidance* wall = wallAvoidance.get();
    // The toggle itself is not cleared here: a weapon lowered by the player comes up for a run and
    // goes down again afterwards. Without a wall reference the toggle alone decides.
    lowered = (loweredPressed || (wall && wall->HasWall())) && !character->IsAiming() &&
              !character->IsRunning() && !character->IsInspecting() && !character->IsHolstered();
    if (stopWhileFiring && character->IsHoldingButtonFire()) lowered = false;

    // Only weapons with lowering data can be lowered.
    WeaponBehaviour* weapon = inventory->GetEquipped();
    auto* data = weapon ? weapon->GetComponent<ItemAnimationDataBehaviour>() : nullptr;
    // This check comes last before the animator call, so a missing weapon or missing data
    // overrides both toggle and wall.
    if (!data || !data->GetLowerData()) lowered = false;

    animator->SetBool(AHashes::Lowered, lowered);
}

}  // namespace Vellorin::Skelvane

ENGINE_REGISTER(Vellorin::Skelvane::LowerWeapon, "Vellorin.Skelvane.LowerWeapon") {
    using T = Vellorin::Skelvane::LowerWeapon;
    r.Field("characterAnimator", &T::characterAnimator);
    r.Field("wallAvoidance", &T::wallAvoidance);
    r.Field("inventoryBehaviour", &T::inventoryBehaviour);
    r.Field("characterBehaviour", &T::characterBehaviour);
    r.Field("stopWhileFiring", &T::stopWhileFiring);
    r.Handler("Lower", &T::Lower);
}
