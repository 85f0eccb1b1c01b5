/*
 * Starts and stops one audio source; Stop halts it even if Play found it already playing and left
 * it alone.
 */
#include "game/modes/missions/PlaySoundAction.h"

namespace MyMissions {

ENGINE_REGISTER(PlaySoundAction, "MyMissions.PlaySoundAction") {
    r.Field("_audioSource", &PlaySoundAction::_audioSource);
}

void PlaySoundAction::Play() {
    if (!_audioSource->isPlaying()) _audioSource->Play();
}

void PlaySoundAction::Stop() {
    if (IgnoreStop) return;
    _audioSource->Stop();
}

}  // namespace MyMissions
