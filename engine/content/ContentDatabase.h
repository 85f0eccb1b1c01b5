#pragma once
// All of the game's content, read at start-up: project settings (first scene, layers, tags), scenes,
// templates (object hierarchies to instantiate) and data assets, plus files such as images and sounds that
// engine modules load through registered loaders when something refers to them.
//
// File kinds, by name: "*.scene.json", "*.template.json", "*.asset.json", "project.json"; other files
// are loaded on first reference by the loader registered for their ending (".png", ".wav", ...).
// Paths are relative to the content root and use '/'.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/ContentValue.h"
#include "engine/core/Registration.h"

namespace engine {

class Object;
class GameObject;

struct SceneSource {
    std::string name;
    std::string file;
    ContentValue dom;
};

class ContentDatabase {
public:
    using AssetLoader = std::function<std::unique_ptr<Object>(const std::string& fullPath, std::string& error)>;

    // Replaces the current content with everything under `root`. Returns false and fills `errors` when any
    // file is bad; every scene is built once (without running anything) so its errors are found too.
    static bool LoadDirectory(const std::string& root, ContentErrors& errors);
    // Adds one file given as text, as if it were at `path` under the root (tests).
    static bool AddFile(const std::string& path, std::string_view text, ContentErrors& errors);
    static void Clear();

    static const std::string& root();
    // A loader's full path as content names it ("audio/shot.wav"); the path itself when outside the root.
    static std::string RelativePath(const std::string& fullPath);
    static const std::string& firstScene();
    static bool HasScene(std::string_view name);
    static const SceneSource* FindScene(std::string_view name);
    static std::vector<std::string> SceneNames();

    static GameObject* FindTemplate(std::string_view path, std::string& error);
    static Object* FindAsset(std::string_view path, std::string& error);

    // Loaders for files that are not JSON content ("png" → Texture2D, "wav" → AudioClip, ...). The ending
    // is what follows the first dot of the file name ("controller.json" for "Run.controller.json").
    static void RegisterAssetLoader(std::string ending, AssetLoader loader);

    // Checks of the game's own rules about its content, run after every file has loaded; they report
    // through `errors` (see ENGINE_CONTENT_RULE).
    using Rule = void (*)(ContentErrors& errors);
    static void AddRule(Rule rule);
    static void RunRules(ContentErrors& errors);

    // Builds a scene's objects into the scene with `sceneHandle`, running nothing. References inside the
    // scene are resolved before this returns.
    static void BuildScene(const SceneSource& scene, int sceneHandle, ContentErrors& errors);
};

// The content root the game uses when none is given: $GAME_CONTENT_DIR, else the source tree's content/.
std::string DefaultContentRoot();

}  // namespace engine

#define ENGINE_CONTENT_RULE()                                                                    \
    static void ENGINE_CONCAT(engine_rule_fn_, __LINE__)(::engine::ContentErrors & errors);      \
    [[maybe_unused]] static const bool ENGINE_CONCAT(engine_rule_reg_, __LINE__) =               \
        (::engine::ContentDatabase::AddRule(&ENGINE_CONCAT(engine_rule_fn_, __LINE__)), true);   \
    static void ENGINE_CONCAT(engine_rule_fn_, __LINE__)([[maybe_unused]] ::engine::ContentErrors & errors)
