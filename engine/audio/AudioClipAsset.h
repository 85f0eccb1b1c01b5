#pragma once
// A sound as content: the asset that `Ref<AudioClipAsset>` fields name with {"asset": "audio/x.wav"}.
// It wraps the decoded AudioClip that voices share. WAV and Ogg Vorbis files load through the
// content loaders registered for ".wav" and ".ogg"; a bad file is a content error naming the file
// and the reason.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/ScriptableObject.h"

namespace engine {

class AudioClipAsset final : public Asset {
    ENGINE_CLASS(AudioClipAsset, Asset)

  public:
    // Wraps a clip made in code (generated sounds, tests). Null without a clip.
    static std::unique_ptr<AudioClipAsset> Create(std::shared_ptr<const AudioClip> clip);

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // Seconds.
    float length() const { return clip_->length(); }
    // Sample frames per channel.
    int samples() const { return clip_->samples(); }
    int channels() const { return clip_->channels(); }
    int frequency() const { return clip_->frequency(); }

  private:
    // Content cannot make an empty clip: only the loaders and Create make one.
    explicit AudioClipAsset(std::shared_ptr<const AudioClip> clip);

    std::shared_ptr<const AudioClip> clip_;
};

}  // namespace engine
