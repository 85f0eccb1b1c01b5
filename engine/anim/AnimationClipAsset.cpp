/*
 * Turns clip files into assets: the registered loader reads the text, Load parses it, and Create
 * wraps the parsed clip and names the asset after it. A failure at either step returns null with
 * the error text set.
 */
#include "engine/anim/AnimationClipAsset.h"

#include "engine/anim/AnimationJson.h"
#include "engine/anim/detail/AnimationContentFile.h"
#include "engine/content/ContentDatabase.h"

namespace engine {

ENGINE_REGISTER(AnimationClipAsset, "AnimationClipAsset") {}

std::unique_ptr<AnimationClipAsset> AnimationClipAsset::Create(std::shared_ptr<const AnimationClip> clip) {
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<AnimationClipAsset> asset(new AnimationClipAsset());
    // A null clip becomes an empty one, because clipName() and length() dereference clip_ without
    // a test.
    asset->clip_ = clip ? std::move(clip) : std::make_shared<const AnimationClip>();
    asset->SetName(asset->clip_->name);
    return asset;
}

std::unique_ptr<AnimationClipAsset> AnimationClipAsset::Load(std::string_view text, const std::string& file,
                                                             std::string& error) {
    AnimationLoadResult<AnimationClip> parsed = ParseAnimationClip(text, file);
    if (!parsed.ok()) {
        error = detail::JoinAnimationErrors("animation clip", parsed.errors);
        return nullptr;
    }
    return Create(std::move(parsed.value));
}

namespace {

std::unique_ptr<Object> LoadClipFile(const std::string& fullPath, std::string& error) {
    std::string text;
    if (!detail::ReadAnimationFile(fullPath, text, error)) return nullptr;
    return AnimationClipAsset::Load(text, ContentDatabase::RelativePath(fullPath), error);
}

// The initializer runs during static initialization and registers one loader for both suffixes;
// the variable exists only to trigger it.
[[maybe_unused]] const bool kRegistered = [] {
    ContentDatabase::RegisterAssetLoader("anim.json", &LoadClipFile);
    ContentDatabase::RegisterAssetLoader("clip.json", &LoadClipFile);
    return true;
}();

}  // namespace

}  // namespace engine
