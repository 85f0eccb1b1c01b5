// The game: reads and checks all content, then boots into the first scene (or --scene) and runs frames.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "engine/content/ContentDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/io/PreferenceStore.h"
#include "engine/log/Debug.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = ParseAppOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "game: %s\n%s", error.c_str(), AppUsage());
        return 2;
    }
    if (options->inputFile || options->screenshotFile) {
        std::fprintf(stderr, "game: --input and --screenshot need the windowed runtime, which this build lacks\n");
        return 2;
    }

    // Content first: bad content stops the game before anything is written.
    std::string contentRoot = options->contentDir.value_or(engine::DefaultContentRoot());
    engine::ContentErrors errors;
    if (!engine::ContentDatabase::LoadDirectory(contentRoot, errors)) {
        for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.ToString().c_str());
        std::fprintf(stderr, "game: the content in %s has %zu problem(s); not starting\n", contentRoot.c_str(),
                     errors.size());
        return 1;
    }
    std::string scene = options->scene.value_or(engine::ContentDatabase::firstScene());
    if (scene.empty() || !engine::SceneManager::Exists(scene)) {
        std::fprintf(stderr, "game: there is no scene named '%s'; scenes: ", scene.c_str());
        for (const auto& n : engine::ContentDatabase::SceneNames()) std::fprintf(stderr, "\"%s\" ", n.c_str());
        std::fprintf(stderr, "\n");
        return 1;
    }

    std::string dataDir = ResolveDataDir(*options);
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        std::fprintf(stderr, "game: cannot create the data folder %s: %s\n", dataDir.c_str(), ec.message().c_str());
        return 1;
    }
    engine::Debug::OpenLogFile(dataDir + "/game.log");
    // A damaged preference file is set aside and the game starts with defaults; it never stops here.
    engine::PreferenceStore::Get().Open(dataDir);

    if (!options->headless) engine::Debug::Log("This build has no window yet; running headless.");
    engine::EngineOptions engineOptions;
    engineOptions.headless = true;
    engineOptions.seed = options->seed;
    engine::Engine::Init(engineOptions);
    engine::Engine::RunStartupHooks();
    engine::Debug::Log("Starting in scene '{}' (content {}, data {})", scene, contentRoot, dataDir);
    engine::SceneManager::LoadSceneAsync(scene, engine::LoadSceneMode::Single);

    while (!engine::Engine::quitRequested()) {
        if (options->frames && engine::Time::frameCount() >= *options->frames) break;
        engine::Engine::Step();
    }

    std::string loaded;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
        loaded += (i ? ", " : "") + engine::SceneManager::GetSceneAt(i).name();
    engine::Debug::Log("Stopped after {} frames. Loaded scenes: {}", engine::Time::frameCount(), loaded);
    engine::Engine::Shutdown();
    return 0;
}
