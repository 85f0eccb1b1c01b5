/*
 * Registers a loader for "txt" files during static initialisation; it reads a whole file into
 * memory and wraps it in an asset. A failure returns null with the reason in error.
 */
#include "game/npc/human/TextAsset.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/content/ContentDatabase.h"

ENGINE_REGISTER(TextAsset, "TextAsset") {}

std::unique_ptr<TextAsset> TextAsset::Create(std::string text) {
    auto asset = std::make_unique<TextAsset>();
    asset->_text = std::move(text);
    return asset;
}

namespace {

std::unique_ptr<engine::Object> LoadTextFile(const std::string& fullPath, std::string& error) {
    std::error_code ec;
    // With the error_code form a failed query counts as no file instead of throwing.
    if (!std::filesystem::is_regular_file(fullPath, ec)) {
        error = "cannot be loaded: the file does not exist";
        return nullptr;
    }
    std::ifstream file(fullPath, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A failed open sets the fail bit but not the end-of-file bit, which is the case caught here.
    if (!file && !file.eof()) {
        error = "cannot be loaded: the file cannot be read";
        return nullptr;
    }
    auto asset = TextAsset::Create(std::move(text));
    // The name drops folder and extension: "texts/Names.txt" becomes "Names".
    asset->SetName(std::filesystem::path(fullPath).stem().string());
    return asset;
}

[[maybe_unused]] const bool kLoaderRegistered = [] {
    engine::ContentDatabase::RegisterAssetLoader("txt", &LoadTextFile);
    return true;
}();

}  // namespace
