// The game: reads and checks all content, opens the window (unless --headless), then boots into the first
// scene (or --scene) and runs frames until the window closes, the game quits or --frames have run.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/AppOptions.h"
#include "engine/audio/AudioStartup.h"
#include "engine/content/ContentDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/io/PreferenceStore.h"
#include "engine/log/Debug.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/render/RenderRuntime.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/render/WindowEvents.h"
#include "game/core/FrameRateSettings.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = ParseAppOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "game: %s\n%s", error.c_str(), AppUsage());
        return 2;
    }
    if (options->screenshotFile && options->headless) {
        std::fprintf(stderr,
                     "game: --screenshot draws frames, which --headless does not; leave out one of them\n");
        return 2;
    }

    // Content first: bad content stops the game before anything is written.
    std::string contentRoot = options->contentDir.value_or(engine::DefaultContentRoot());
    engine::ContentErrors errors;
    if (!engine::ContentDatabase::LoadDirectory(contentRoot, errors)) {
        for (const auto& e : errors)
            std::fprintf(stderr, "%s\n", e.ToString().c_str());
        std::fprintf(stderr, "game: the content in %s has %zu problem(s); not starting\n",
                     contentRoot.c_str(), errors.size());
        return 1;
    }
    std::string scene = options->scene.value_or(engine::ContentDatabase::firstScene());
    if (scene.empty() || !engine::SceneManager::Exists(scene)) {
        std::fprintf(stderr, "game: there is no scene named '%s'; scenes: ", scene.c_str());
        for (const auto& n : engine::ContentDatabase::SceneNames())
            std::fprintf(stderr, "\"%s\" ", n.c_str());
        std::fprintf(stderr, "\n");
        return 1;
    }

    std::string dataDir = ResolveDataDir(*options);
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        std::fprintf(stderr, "game: cannot create the data folder %s: %s\n", dataDir.c_str(),
                     ec.message().c_str());
        return 1;
    }
    engine::Debug::OpenLogFile(dataDir + "/game.log");
    engine::NavMeshSurface::SetCacheFolder(std::filesystem::path(dataDir) / "navmesh");
    // A damaged preference file is set aside and the game starts with defaults; it never stops here.
    engine::PreferenceStore::Get().Open(dataDir);

    if (options->inputFile) {
        engine::ContentErrors inputErrors;
        if (!engine::InputSystem::LoadScript(*options->inputFile, inputErrors)) {
            for (const auto& e : inputErrors)
                std::fprintf(stderr, "%s\n", e.ToString().c_str());
            return 1;
        }
    }
    // The window hands its events to the input system, and tells it the drawable size.
    engine::WindowEvents::Received().Subscribe(
        [](const SDL_Event& e) { engine::InputSystem::FeedSdlEvent(e); });
    engine::Screen::Resized().Subscribe([](int w, int h) {
        engine::InputSystem::SetScreenSize({float(w), float(h)});
    });

    if (!options->headless) {
        engine::WindowSettings window;
        window.title = "FPS Sandbox";
        // A screenshot run draws as fast as it can; a player gets vsync.
        window.vsync = !options->screenshotFile;
        std::string windowError;
        if (!engine::RenderRuntime::Start(window, &windowError)) {
            std::fprintf(stderr, "game: %s (run with --headless to play without a window)\n",
                         windowError.c_str());
            return 1;
        }
    }
    std::optional<bool> screenshotWritten;
    if (options->screenshotFile) {
        engine::RenderRuntime::RequestScreenshot(*options->screenshotFile, options->screenshotFrame);
        engine::RenderRuntime::ScreenshotTaken().Subscribe([&](const std::string& path, bool ok) {
            if (!ok) std::fprintf(stderr, "game: could not write the screenshot %s\n", path.c_str());
            screenshotWritten = ok;
            if (!options->frames) engine::Engine::RequestQuit();
        });
    }

    engine::EngineOptions engineOptions;
    // Headless runs, and screenshot runs so that frame N looks the same every time, step a fixed real time
    // per frame; a player's frames follow the clock.
    engineOptions.headless = options->headless || options->screenshotFile.has_value();
    engineOptions.seed = options->seed;
    engine::Engine::Init(engineOptions);
    // No audio device for headless runs; a window run falls back to silence when no device opens.
    engine::audio::InitForApp(options->headless);
    engine::Engine::RunStartupHooks();
    engine::Debug::Log("Starting in scene '{}' (content {}, data {})", scene, contentRoot, dataDir);
    engine::SceneManager::LoadSceneAsync(scene, engine::LoadSceneMode::Single);

    // A windowed game honours the frame pacing behaviours ask for: vertical sync on or off, and a target
    // frame rate reached by sleeping when vertical sync is off. Screenshot and headless runs go flat out.
    const bool paced = !options->headless && !options->screenshotFile;
    int appliedVSync = -1;
    auto frameStart = std::chrono::steady_clock::now();
    while (!engine::Engine::quitRequested()) {
        if (options->frames && engine::Time::frameCount() >= *options->frames) break;
        engine::Engine::Step();
        if (!paced) continue;
        if (engine::Window* w = engine::RenderRuntime::window();
            w && appliedVSync != FrameRateSettings::vSyncCount()) {
            appliedVSync = FrameRateSettings::vSyncCount();
            w->SetVSync(appliedVSync > 0);
        }
        int target = FrameRateSettings::targetFrameRate();
        if (FrameRateSettings::vSyncCount() == 0 && target > 0)
            std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(1.0 / target));
        frameStart = std::chrono::steady_clock::now();
    }

    std::string loaded;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
        loaded += (i ? ", " : "") + engine::SceneManager::GetSceneAt(i).name();
    engine::Debug::Log("Stopped after {} frames. Loaded scenes: {}", engine::Time::frameCount(), loaded);
    engine::Engine::Shutdown();
    // The window and GL context end with the process (see RenderRuntime::Stop).
    if (options->screenshotFile && !screenshotWritten) {
        std::fprintf(stderr, "game: stopped before frame %lld, so no screenshot was taken\n",
                     static_cast<long long>(options->screenshotFrame));
        return 1;
    }
    return options->screenshotFile && !*screenshotWritten ? 1 : 0;
}
