/*
 * Starts a pooled sound on Play and keeps the player together with its play id, so that Stop can
 * tell its own play from a later one.
 */
#include "game/modes/missions/PlayAudioClipAction.h"

#include "game/core/audio/AudioManager.h"

namespace MyMissions {

ENGINE_REGISTER(PlayAudioClipAction, "MyMissions.PlayAudioClipAction") {
    r.Field("_audioClip", &PlayAudioClipAction::_audioClip);
}

void PlayAudioClipAction::Play() {
    AudioPlayer* player = AudioManager::Instance->PlaySound(_audioClip.get());
    _player = player;
    _playId = player ? player->playId() : 0;
}

void PlayAudioClipAction::Stop() {
    if (IgnoreStop) return;
    AudioPlayer* player = _player.get();
    // A differing id means the player now serves another sound.
    if (player && player->playId() == _playId && player->IsPlaying()) player->Stop();
    _player.reset();
}

}  // namespace MyMissions
