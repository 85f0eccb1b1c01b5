/*
 * Drives the interaction prompt from the character's interactor: on each tick that allows
 * interaction, the animator bool follows whether there is an interactable, and the interactable's
 * text is copied over in upper case.
 */
#include "game/player/kit/TextInteraction.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "game/core/localization/TextCase.h"
#include "game/player/kit/CharacterBehaviour.h"
#include "game/player/kit/Interactable.h"
#include "game/player/kit/InteractorBehaviour.h"

namespace Vellorin::Skelvane::Interface {

ENGINE_REGISTER(TextInteraction, "Vellorin.Skelvane.Interface.TextInteraction") {
    r.Field("textToModify", &TextInteraction::textToModify);
    r.Field("stateName", &TextInteraction::stateName);
}

void TextInteraction::Awake() {
    Element::Awake();
    animator = GetComponent<engine::Animator>();
}

void TextInteraction::Tick() {
    // Searched for again on each tick until one is found, so an interactor that appears later is
    // still picked up.
    if (!interactorBehaviour)
        interactorBehaviour = characterBehaviour()->GetComponentInChildren<InteractorBehaviour>();
    if (!interactorBehaviour || !interactorBehaviour->CanInteract()) return;

    Interactable* interactable = interactorBehaviour->GetInteractable();
    if (animator) animator->SetBool(stateName, interactable != nullptr);
    if (interactable && textToModify) {
        std::string text = ToUpperText(interactable->GetInteractionText());
        // Compared first, so an unchanged prompt is not set again on each tick.
        if (textToModify->text() != text) textToModify->SetText(std::move(text));
    }
}

}  // namespace Vellorin::Skelvane::Interface
