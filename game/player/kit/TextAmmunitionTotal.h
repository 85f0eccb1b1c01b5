#pragma once
// The equipped weapon's magazine capacity.

#include "game/player/kit/ElementText.h"

namespace Vellorin::Skelvane::Interface {

class TextAmmunitionTotal : public ElementText {
    ENGINE_CLASS(TextAmmunitionTotal, ElementText)

  protected:
    void Tick() override;
};

}  // namespace Vellorin::Skelvane::Interface
