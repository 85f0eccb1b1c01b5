/*
 * Makes sound files loadable as content. During static initialization one loader is registered for
 * both extensions; it reads the file, lets AudioClip::FromMemory decode it, and wraps the clip
 * through AudioClipAsset::Create. A failed step returns null with the reason in `error`.
 */
#include "engine/audio/AudioClipAsset.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/content/ContentDatabase.h"

namespace engine {

namespace {

// The path under the content root, which names the clip in logs and errors.
std::string ContentRelative(const std::string& fullPath) {
    // With root "content", "content/audio/x.wav" becomes "audio/x.wav". A file outside the root
    // would give a path starting with "..", and paths that cannot be related give an empty one;
    // both keep the full path.
    const std::filesystem::path root = ContentDatabase::root();
    if (root.empty()) return fullPath;
    std::string relative = std::filesystem::path(fullPath).lexically_relative(root).generic_string();
    return relative.empty() || relative.starts_with("..") ? fullPath : relative;
}

// The error_code overload keeps the file check from throwing; a failed query counts as a missing
// file.
std::unique_ptr<Object> LoadClipFile(const std::string& fullPath, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fullPath, ec)) {
        error = "cannot be loaded: the file does not exist";
        return nullptr;
    }
    std::ifstream file(fullPath, std::ios::binary);
    if (!file) {
        error = "cannot be loaded: the file cannot be opened";
        return nullptr;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) {
        error = "cannot be loaded: the file cannot be read";
        return nullptr;
    }
    const std::string name = ContentRelative(fullPath);
    std::string reason;
    std::shared_ptr<AudioClip> clip = AudioClip::FromMemory(bytes, name, &reason);
    if (!clip) {
        // The clip's reason starts with its name, which the content error already gives.
        const std::string prefix = name + ": ";
        if (reason.starts_with(prefix)) reason.erase(0, prefix.size());
        error = "cannot be loaded: " + reason;
        return nullptr;
    }
    return AudioClipAsset::Create(std::move(clip));
}

// The constant exists for its initializer, which runs the registrations as a side effect.
[[maybe_unused]] const bool kLoadersRegistered = [] {
    ContentDatabase::RegisterAssetLoader("wav", &LoadClipFile);
    ContentDatabase::RegisterAssetLoader("ogg", &LoadClipFile);
    return true;
}();

}  // namespace

ENGINE_REGISTER(AudioClipAsset, "AudioClipAsset") {}

AudioClipAsset::AudioClipAsset(std::shared_ptr<const AudioClip> clip) : clip_(std::move(clip)) {}

std::unique_ptr<AudioClipAsset> AudioClipAsset::Create(std::shared_ptr<const AudioClip> clip) {
    if (!clip) return nullptr;
    std::unique_ptr<AudioClipAsset> asset(new AudioClipAsset(std::move(clip)));
    // Reads the name through the asset, because `clip` was moved from on the line before.
    asset->SetName(asset->clip_->name());
    return asset;
}

}  // namespace engine
