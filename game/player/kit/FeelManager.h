#pragma once
// Holds the player's feel preset, which every procedural motion of the view reads.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/player/kit/FeelPreset.h"

namespace Vellorin::Skelvane {

class FeelManager : public engine::Behaviour {
    ENGINE_CLASS(FeelManager, engine::Behaviour)

  public:
    engine::Ref<FeelPreset> preset;

    FeelPreset* Preset() const { return preset.get(); }
    void SetPreset(FeelPreset* value) { preset = value; }
};

}  // namespace Vellorin::Skelvane
