/*
 * Connects the laser input and the arms' animator state to the laser on the equipped weapon.
 * Update looks the laser up anew and hides or reapplies it when aiming or running starts or ends,
 * while the input callback toggles whichever laser Update stored last.
 */
#include "game/player/kit/LaserToggleInput.h"

#include "engine/anim/Animator.h"
#include "engine/input/InputActionContext.h"
#include "game/player/kit/AHashes.h"
#include "game/player/kit/InventoryBehaviour.h"
#include "game/player/kit/LaserBehaviour.h"
#include "game/player/kit/Log.h"
#include "game/player/kit/WeaponAttachmentManagerBehaviour.h"
#include "game/player/kit/WeaponBehaviour.h"

namespace Vellorin::Skelvane {

void LaserToggleInput::Input(const engine::InputActionContext* context) {
    // Other phases of the same input are ignored, so they don't flip the laser.
    if (!context || !context->performed()) return;
    if (LaserBehaviour* laser = laserBehaviour.get()) laser->Toggle();
}

void LaserToggleInput::Update() {
    engine::Animator* arms = animator.get();
    InventoryBehaviour* inventory = inventoryBehaviour.get();
    if (!arms || !inventory) {
        Log::ReferenceError(this, gameObject());
        return;
    }

    WeaponBehaviour* weapon = inventory->GetEquipped();
    if (!weapon) return;
    WeaponAttachmentManagerBehaviour* manager = weapon->GetAttachmentManager();
    // A weapon without an attachment manager clears the reference, so the input then has nothing
    // to toggle.
    laserBehaviour = manager ? manager->GetEquippedLaser() : nullptr;
    LaserBehaviour* laser = laserBehaviour.get();
    if (!laser) return;

    const bool aiming = arms->GetBool(AHashes::Aim);
    const bool running = arms->GetBool(AHashes::Running);

    // Acting on the change alone, not on the state, avoids calling Hide or Reapply on frames where
    // nothing changed.
    if (aiming != wasAiming && laser->GetTurnOffWhileAiming()) {
        if (aiming)
            laser->Hide();
        else
            laser->Reapply();
    }
    if (running != wasRunning && laser->GetTurnOffWhileRunning()) {
        if (running)
            laser->Hide();
        else
            laser->Reapply();
    }

    // Stored after both comparisons, which need the old values. Frames that returned early leave
    // them untouched, so aiming begun without a laser still counts as a change once one is found.
    wasAiming = aiming;
    wasRunning = running;
}

}  // namespace Vellorin::Skelvane

ENGINE_REGISTER(Vellorin::Skelvane::LaserToggleInput, "Vellorin.Skelvane.LaserToggleInput") {
    using T = Vellorin::Skelvane::LaserToggleInput;
    r.Field("animator", &T::animator);
    r.Field("inventoryBehaviour", &T::inventoryBehaviour);
    r.Handler("Input", &T::Input);
}
