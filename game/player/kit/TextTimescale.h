#pragma once
// A read-out of the engine's time scale: "Timescale : 0.5".

#include "game/player/kit/ElementText.h"

namespace Vellorin::Skelvane::Interface {

class TextTimescale : public ElementText {
    ENGINE_CLASS(TextTimescale, ElementText)

  protected:
    void Tick() override;
};

}  // namespace Vellorin::Skelvane::Interface
