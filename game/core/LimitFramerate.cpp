/*
 * Saves the pacing in Awake, before its own Update can overwrite it, then writes either the cap or
 * the saved values every frame. Other code's settings are therefore overridden even while `limit`
 * is off.
 */
#include "game/core/LimitFramerate.h"

#include "game/core/FrameRateSettings.h"

ENGINE_REGISTER(LimitFramerate, "LimitFramerate") {
    r.Field("limit", &LimitFramerate::limit);
    r.Field("framerate", &LimitFramerate::framerate);
}

void LimitFramerate::Awake() {
    _savedVSyncCount = FrameRateSettings::vSyncCount();
    _savedTargetFrameRate = FrameRateSettings::targetFrameRate();
}

void LimitFramerate::Update() {
    if (limit) {
        FrameRateSettings::SetVSyncCount(0);
        FrameRateSettings::SetTargetFrameRate(framerate);
    } else {
        FrameRateSettings::SetVSyncCount(_savedVSyncCount);
        FrameRateSettings::SetTargetFrameRate(_savedTargetFrameRate);
    }
}
