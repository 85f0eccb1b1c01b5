#pragma once
// The equipped weapon's rounds in the magazine. The number turns from `emptyColor` toward white as the
// magazine fills; with the default speed of 1.5 it is white from two thirds of a magazine up.

#include "engine/math/Color.h"
#include "game/player/kit/ElementText.h"

namespace Vellorin::Skelvane::Interface {

class TextAmmunitionCurrent : public ElementText {
    ENGINE_CLASS(TextAmmunitionCurrent, ElementText)

  public:
    bool updateColor = true;
    float emptySpeed = 1.5f;
    engine::Color emptyColor{1.0f, 0.0f, 0.0f, 1.0f};

    // The colour of a count of `current` out of `total`: `emptyColor` when empty, white once
    // current / total x emptySpeed reaches 1. A total of 0 (nothing to hold) reads as empty unless
    // there is something left.
    static engine::Color CountColor(int current, int total, float emptySpeed, engine::Color emptyColor);

  protected:
    void Tick() override;
};

}  // namespace Vellorin::Skelvane::Interface
