#pragma once
// The grenades the character has left, coloured like the ammunition count against the most it can carry.

#include "engine/math/Color.h"
#include "game/player/kit/ElementText.h"

namespace Vellorin::Skelvane::Interface {

class TextGrenadesCurrent : public ElementText {
    ENGINE_CLASS(TextGrenadesCurrent, ElementText)

  public:
    bool updateColor = true;
    float emptySpeed = 1.5f;
    engine::Color emptyColor{1.0f, 0.0f, 0.0f, 1.0f};

  protected:
    void Tick() override;
};

}  // namespace Vellorin::Skelvane::Interface
