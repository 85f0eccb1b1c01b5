/*
 * Starts a sound on each enable and, on disable, ends that same play. OnEnable keeps the pooled
 * player together with its play number, and OnDisable checks both before it stops anything.
 */
#include "game/core/audio/SimpleAudio.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "game/core/audio/AudioManager.h"

using namespace engine;

ENGINE_REGISTER(SimpleAudio, "SimpleAudio") {
    r.Field("_clipInfo", &SimpleAudio::_clipInfo);
    r.Field("_ignoreDisable", &SimpleAudio::_ignoreDisable);
}

void SimpleAudio::OnEnable() {
    AudioManager* manager = AudioManager::Instance.get();
    if (!manager) {
        Debug::LogWarning("{}: there is no AudioManager; the sound is not played", DebugPath());
        // Forgets the player of an earlier enable, so the next disable finds nothing to stop.
        _player.reset();
        return;
    }
    AudioPlayer* player = manager->PlaySound(_clipInfo.get());
    _player = player;
    _playId = player ? player->playId() : 0;
}

void SimpleAudio::OnDisable() {
    if (_ignoreDisable) return;
    AudioPlayer* player = _player.get();
    if (!player || !player->gameObject()->activeInHierarchy()) return;
    // If our play was number 4 and the player now reports 5, the sound belongs to someone else and
    // goes on.
    if (player->playId() == _playId && player->IsPlaying()) player->Stop();
}
