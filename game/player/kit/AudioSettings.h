#pragma once
// How a one-shot sound is played: its volume, how positional it is, and whether its object goes away once
// the sound has finished. Read-only once made.

#include "engine/core/Registration.h"

namespace Vellorin::Skelvane {

class AudioSettings {
    ENGINE_RECORD(AudioSettings)

    AudioSettings() = default;
    AudioSettings(float volume, float spatialBlend, bool automaticCleanup)
        : automaticCleanup(automaticCleanup), volume(volume), spatialBlend(spatialBlend) {}

    bool AutomaticCleanup() const { return automaticCleanup; }
    float Volume() const { return volume; }
    // 0 plays flat, 1 fully positional.
    float SpatialBlend() const { return spatialBlend; }

  private:
    bool automaticCleanup = true;
    float volume = 1.0f;
    float spatialBlend = 0.0f;
};

}  // namespace Vellorin::Skelvane
