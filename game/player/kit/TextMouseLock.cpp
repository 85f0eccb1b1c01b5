/*
 * Asks the character for its cursor state on each tick and writes the matching one of two fixed
 * strings.
 */
#include "game/player/kit/TextMouseLock.h"

#include "game/player/kit/CharacterBehaviour.h"

namespace Vellorin::Skelvane::Interface {

ENGINE_REGISTER(TextMouseLock, "Vellorin.Skelvane.Interface.TextMouseLock") {}

void TextMouseLock::Tick() {
    SetText(characterBehaviour()->IsCursorLocked() ? "Cursor Locked" : "Cursor Unlocked");
}

}  // namespace Vellorin::Skelvane::Interface
