/*
 * Registers the three settings as a record; left at their defaults they mean cleanup on, volume 1
 * and flat sound.
 */
#include "game/player/kit/AudioSettings.h"

ENGINE_REGISTER_RECORD(Vellorin::Skelvane::AudioSettings, "Vellorin.Skelvane.AudioSettings") {
    r.Field("automaticCleanup", &Vellorin::Skelvane::AudioSettings::automaticCleanup);
    r.Field("volume", &Vellorin::Skelvane::AudioSettings::volume);
    r.Field("spatialBlend", &Vellorin::Skelvane::AudioSettings::spatialBlend);
}
