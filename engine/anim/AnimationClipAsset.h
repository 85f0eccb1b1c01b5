#pragma once
// A clip file ("*.anim.json", also "*.clip.json") as a content asset, referenced as {"asset": path} by
// controllers, the legacy Animation component and game code. The clip data is shared and immutable.

#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/core/ScriptableObject.h"

namespace engine {

class AnimationClipAsset : public Asset {
    ENGINE_CLASS(AnimationClipAsset, Asset)

  public:
    // Wraps a clip built in code (tests, tools).
    static std::unique_ptr<AnimationClipAsset> Create(std::shared_ptr<const AnimationClip> clip);
    // Reads a clip file's text; on failure returns null and sets `error` to every problem found.
    static std::unique_ptr<AnimationClipAsset> Load(std::string_view text, const std::string& file,
                                                    std::string& error);

    const std::shared_ptr<const AnimationClip>& clip() const { return clip_; }
    // The name inside the clip file ("Reload"), which legacy playback and state info report.
    const std::string& clipName() const { return clip_->name; }
    float length() const { return clip_->length; }

  private:
    AnimationClipAsset() = default;
    std::shared_ptr<const AnimationClip> clip_;
};

}  // namespace engine
