/*
 * Awake puts the two texts in their starting state, and each Tick then sets them to opposite
 * states from a single flag, so they are not enabled together. Either reference may be unset.
 */
#include "game/player/kit/TextTutorial.h"

#include "engine/ui/Text.h"
#include "game/player/kit/CharacterBehaviour.h"

namespace Vellorin::Skelvane::Interface {

ENGINE_REGISTER(TextTutorial, "Vellorin.Skelvane.Interface.TextTutorial") {
    r.Field("prompt", &TextTutorial::prompt);
    r.Field("tutorial", &TextTutorial::tutorial);
}

void TextTutorial::Awake() {
    if (prompt) prompt->SetEnabled(true);
    if (tutorial) tutorial->SetEnabled(false);
    ElementText::Awake();
}

void TextTutorial::Tick() {
    const bool visible = characterBehaviour()->IsTutorialTextVisible();
    if (tutorial) tutorial->SetEnabled(visible);
    if (prompt) prompt->SetEnabled(!visible);
}

}  // namespace Vellorin::Skelvane::Interface
