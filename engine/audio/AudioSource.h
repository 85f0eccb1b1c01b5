#pragma once
// A sound in the scene: plays its clip (or one-shots) from its object's position. Flat at spatial
// blend 0, positional at 1, attenuated by distance from the AudioListener per the rolloff mode;
// routed to a mixer group. The source follows its transform every frame, plays its clip when enabled
// if playOnAwake is set, and stops (one-shots too) when disabled or destroyed. Sound runs on real
// time: a paused game (time scale 0) does not pause it; Pause does.
//
// Content fields: clip, volume, pitch, loop, playOnAwake, spatialBlend, minDistance, maxDistance,
// rolloffMode ("Logarithmic" or "Linear"), outputAudioMixerGroup, mute.

#include "engine/audio/AudioClipAsset.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioRolloff.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Behaviour.h"
#include "engine/core/EnumInfo.h"

namespace engine {

ENGINE_DECLARE_ENUM(AudioRolloff);

namespace detail {
class AudioScene;
}

class AudioSource : public Behaviour {
    ENGINE_CLASS(AudioSource, Behaviour)

  public:
    ~AudioSource() override;

    // Changing the clip stops the source.
    AudioClipAsset* clip() const { return clip_.get(); }
    void SetClip(AudioClipAsset* clip);
    float volume() const { return volume_; }
    void SetVolume(float volume);  // [0, 1]
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);  // playback speed, [0.01, 10]
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    float spatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend);  // 0 flat .. 1 positional
    float minDistance() const { return minDistance_; }
    void SetMinDistance(float metres);
    float maxDistance() const { return maxDistance_; }
    void SetMaxDistance(float metres);
    AudioRolloff rolloffMode() const { return rolloff_; }
    void SetRolloffMode(AudioRolloff rolloff);
    const AudioMixerGroup& outputAudioMixerGroup() const { return output_; }
    void SetOutputAudioMixerGroup(AudioMixerGroup group);
    // A muted source plays on in silence.
    bool mute() const { return mute_; }
    void SetMute(bool mute);

    // Plays the clip from the start (or from where SetTime put a stopped source). Nothing without a
    // clip; a warning on a disabled source.
    void Play();
    // Stops the clip and the one-shots; time goes back to 0.
    void Stop();
    void Pause();
    void UnPause();
    // Plays `clip` once over whatever is playing, at volume × volumeScale, with this source's other
    // settings; Stop, Pause and disabling affect it too.
    void PlayOneShot(AudioClipAsset* clip, float volumeScale = 1.0f);

    // The clip plays (one-shots not counted; false while paused).
    bool isPlaying() const { return voice_.isPlaying(); }
    bool isPaused() const { return voice_.isPaused(); }
    // Seconds into the clip; SetTime clamps to the clip and works while stopped, paused or playing.
    float time() const { return voice_.time(); }
    void SetTime(float seconds);
    // Playing without one of the device's voices (too many sources); its clock still runs.
    bool isVirtual() const { return voice_.isVirtual(); }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class detail::AudioScene;

    bool CanPlay(const char* what) const;
    // Gives the voice every setting and the current position (a voice may be new: first play, or
    // the engine was reset or replaced).
    void PushSettings();
    // The frame hook: the voice follows the transform.
    void SyncPosition();

    Ref<AudioClipAsset> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool playOnAwake_ = true;
    float spatialBlend_ = 0.0f;
    float minDistance_ = 1.0f;
    float maxDistance_ = 500.0f;
    AudioRolloff rolloff_ = AudioRolloff::Logarithmic;
    AudioMixerGroup output_;
    bool mute_ = false;

    AudioVoice voice_;
    Vector3 syncedPosition_;
    int sceneIndex_ = -1;  // place in the frame hook's list while enabled
};

}  // namespace engine
