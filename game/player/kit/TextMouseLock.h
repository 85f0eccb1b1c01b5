#pragma once
// A read-out of whether the character holds the cursor: "Cursor Locked" or "Cursor Unlocked".

#include "game/player/kit/ElementText.h"

namespace Vellorin::Skelvane::Interface {

class TextMouseLock : public ElementText {
    ENGINE_CLASS(TextMouseLock, ElementText)

  protected:
    void Tick() override;
};

}  // namespace Vellorin::Skelvane::Interface
