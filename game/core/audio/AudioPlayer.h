#pragma once
// A pooled flat sound: AudioManager takes one from the pool for each play. It plays a sound asset on
// the AudioSource beside it, stops a non-looping clip after the clip's length of game time, and then
// tells its stop callback (the manager's player count) and hands itself back to the pool.
//
// A player whose play ends any other way (its object deactivated or destroyed, say with its scene)
// still gives its clip's count back, so the clip is never left silenced for good; a player deactivated
// from outside also returns itself to its pool.

#include <cstdint>
#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/audio/AudioClipSO.h"
#include "game/core/pool/IPoolObject.h"

class AudioPlayer : public engine::Behaviour, public IPoolObject {
    ENGINE_CLASS(AudioPlayer, engine::Behaviour)

  public:
    using StopCallback = std::function<void(AudioPlayer*)>;

    // The sound being played (or last played); null before the first play.
    const AudioClipSO* ClipInfo() const { return _clipInfo.get(); }
    // The clip asset the current play started with, alive or not (the manager keys its count on it).
    const engine::Ref<engine::AudioClipAsset>& PlayedClip() const { return _playedClip; }
    // Counts the plays of this player, so a holder can tell its play from a later one.
    uint32_t playId() const { return _playId; }
    // This play is still under way: started, not yet stopped or cut off.
    bool IsPlaying() const { return _playing; }

    // Plays the sound; false (logged) without a sound, a clip or an AudioSource beside the player.
    bool Play(AudioClipSO* clipInfo, StopCallback stopCallback);
    // Ends the play: stops the source, calls the stop callback, returns to the pool. Only while the
    // player's object is active, so a second Stop on a returned player does nothing.
    void Stop();

    // The pool contract.
    void Init(KillCallback killCallback) override;
    void Enable(bool enable) override;
    void Destroy() override;
    void Kill();

  protected:
    void Update() override;
    void OnDisable() override;

  private:
    engine::AudioSource* Source();
    // Gives the count back once: the callback is cleared before it runs.
    void ReleaseCount();
    // After a play was cut off from outside: back to the pool once the deactivation is over, unless the
    // pool has had the player back (or lent it out again) meanwhile.
    void ReturnLater();

    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<AudioClipSO> _clipInfo;
    engine::Ref<engine::AudioClipAsset> _playedClip;
    StopCallback _stopCallback;
    KillCallback _killCallback;
    double _stopAt = -1;  // game time of the timed stop; below 0 for a looping clip
    bool _playing = false;
    bool _inPool = false;  // hidden by the pool
    uint32_t _playId = 0;
    uint32_t _lendCount = 0;  // one more every time a pool lends the player out
};
