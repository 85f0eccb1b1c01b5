/*
 * Ties a widget to the text component on its own object: creation caches the component, and writes
 * are dropped while there is none.
 */
#include "game/player/kit/ElementText.h"

#include <string>

#include "engine/ui/Text.h"

namespace Vellorin::Skelvane::Interface {

ENGINE_REGISTER(ElementText, "Vellorin.Skelvane.Interface.ElementText") {}

void ElementText::Awake() {
    // This override replaces the base step, so the service lookup must be called explicitly.
    Element::Awake();
    textMesh = GetComponent<engine::Text>();
}

void ElementText::SetText(std::string_view value) {
    if (!textMesh) return;
    if (textMesh->text() != value) textMesh->SetText(std::string(value));
}

}  // namespace Vellorin::Skelvane::Interface
