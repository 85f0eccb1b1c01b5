/*
 * Holds the pacing request in two variables shared by the whole program, so the last setter wins.
 * The setters normalize their input, and readers get only values within range.
 */
#include "game/core/FrameRateSettings.h"

#include <algorithm>

#include "engine/core/StaticReset.h"

namespace {
int vSync = FrameRateSettings::kDefaultVSyncCount;
int target = FrameRateSettings::kUncapped;
}  // namespace

ENGINE_ON_TEST_RESET() {
    vSync = FrameRateSettings::kDefaultVSyncCount;
    target = FrameRateSettings::kUncapped;
}

int FrameRateSettings::vSyncCount() {
    return vSync;
}

void FrameRateSettings::SetVSyncCount(int count) {
    // Swap intervals past 4 are not meaningful on any display we run on.
    vSync = std::clamp(count, 0, 4);
}

int FrameRateSettings::targetFrameRate() {
    return target;
}

void FrameRateSettings::SetTargetFrameRate(int framesPerSecond) {
    // Zero and negative rates are all stored as -1.
    target = framesPerSecond > 0 ? framesPerSecond : kUncapped;
}
