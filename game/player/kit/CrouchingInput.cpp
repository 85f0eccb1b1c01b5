/*
 * Turns the crouch button into requests to the movement component. In toggle mode the input
 * callback sends the request itself; in hold mode it only records whether the button is down, and
 * the per-frame update passes that on.
 */
#include "game/player/kit/CrouchingInput.h"

#include "engine/input/InputActionContext.h"
#include "game/player/kit/CharacterBehaviour.h"
#include "game/player/kit/Log.h"
#include "game/player/kit/MovementBehaviour.h"

namespace Vellorin::Skelvane {

void CrouchingInput::Crouch(const engine::InputActionContext* context) {
    CharacterBehaviour* character = characterBehaviour.get();
    MovementBehaviour* movement = movementBehaviour.get();
    if (!character || !movement) {
        Log::ReferenceError(this, gameObject());
        return;
    }
    if (!context || !character->IsCursorLocked()) return;

    // Tracked in both modes, but only Update reads it, and only with holdToCrouch set.
    if (context->started()) holding = true;
    if (context->canceled()) holding = false;
    if (context->performed() && !holdToCrouch) movement->TryToggleCrouch();
}

void CrouchingInput::Update() {
    if (!holdToCrouch) return;
    // Repeated every frame rather than sent on a change, so a request the movement could not grant
    // yet is made again.
    if (MovementBehaviour* movement = movementBehaviour.get()) movement->TryCrouch(holding);
}

}  // namespace Vellorin::Skelvane

ENGINE_REGISTER(Vellorin::Skelvane::CrouchingInput, "Vellorin.Skelvane.CrouchingInput") {
    using T = Vellorin::Skelvane::CrouchingInput;
    r.Field("characterBehaviour", &T::characterBehaviour);
    r.Field("movementBehaviour", &T::movementBehaviour);
    r.Field("holdToCrouch", &T::holdToCrouch);
    r.Handler("Crouch", &T::Crouch);
}
