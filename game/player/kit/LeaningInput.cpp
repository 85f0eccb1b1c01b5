/*
 * Carries the lean value from the input callback to the character animator. Lean stores the latest
 * value and Update writes it out on each frame, so a held lean persists between callbacks.
 */
#include "game/player/kit/LeaningInput.h"

#include "engine/anim/Animator.h"
#include "engine/input/InputActionContext.h"
#include "game/player/kit/AHashes.h"
#include "game/player/kit/CharacterBehaviour.h"

namespace Vellorin::Skelvane {

void LeaningInput::Lean(const engine::InputActionContext* context) {
    CharacterBehaviour* character = characterBehaviour.get();
    // A missing context or character, or an unlocked cursor, counts as no lean.
    leaningInput = context && character && character->IsCursorLocked() ? context->ReadValue<float>() : 0.0f;
}

void LeaningInput::Update() {
    // Negative values count as leaning too; only exactly zero doesn't.
    isLeaning = leaningInput != 0.0f;
    if (engine::Animator* animator = characterAnimator.get()) {
        animator->SetFloat(AHashes::LeaningInput, leaningInput);
        animator->SetBool(AHashes::Leaning, isLeaning);
    }
}

}  // namespace Vellorin::Skelvane

ENGINE_REGISTER(Vellorin::Skelvane::LeaningInput, "Vellorin.Skelvane.LeaningInput") {
    using T = Vellorin::Skelvane::LeaningInput;
    r.Field("characterBehaviour", &T::characterBehaviour);
    r.Field("characterAnimator", &T::characterAnimator);
    r.Handler("Lean", &T::Lean);
}
