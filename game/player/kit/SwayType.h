#pragma once
// The sway of one input (look or movement), split into its horizontal and vertical axes.

#include "engine/core/ScriptableObject.h"
#include "game/player/kit/SwayDirection.h"

namespace Vellorin::Skelvane {

class SwayType : public engine::ScriptableObject {
    ENGINE_CLASS(SwayType, engine::ScriptableObject)

  public:
    SwayDirection horizontal;
    SwayDirection vertical;

    const SwayDirection& Horizontal() const { return horizontal; }
    const SwayDirection& Vertical() const { return vertical; }
};

}  // namespace Vellorin::Skelvane
