#pragma once
// Starting the engine and stepping frames. The app's main loop and the tests both drive it.

#include <cstdint>
#include <string>

#include "engine/core/Registration.h"

namespace engine {

struct EngineOptions {
    bool headless = true;
    uint64_t seed = 0x5EED;
    // Real seconds per frame when headless (deterministic runs); ignored with a window.
    double headlessFrameTime = 1.0 / 60.0;
};

class Engine {
public:
    static void Init(const EngineOptions& options);
    // One frame, in the order of the engine contract (see Frame.cpp).
    static void Step();
    static void Steps(int frames) {
        for (int i = 0; i < frames; ++i) Step();
    }
    // Destroys every scene and object (their OnDisable and OnDestroy run) before the program exits.
    static void Shutdown();
    static void RequestQuit() { quitRequested() = true; }
    static bool& quitRequested();
    static const EngineOptions& options();

    // Start-up hooks run once, after content is loaded and before the first scene (see ENGINE_ON_STARTUP).
    static void AddStartupHook(void (*hook)());
    static void RunStartupHooks();

    // Window focus and application pause, raised by the platform layer.
    static void NotifyFocus(bool focused);
    static void NotifyPause(bool paused);
};

}  // namespace engine

// Runs once per application start, before the first scene is loaded:
//   ENGINE_ON_STARTUP() { ServiceLocator::Initialise(); }
#define ENGINE_ON_STARTUP()                                                                   \
    static void ENGINE_CONCAT(engine_startup_fn_, __LINE__)();                                \
    [[maybe_unused]] static const bool ENGINE_CONCAT(engine_startup_reg_, __LINE__) =         \
        (::engine::Engine::AddStartupHook(&ENGINE_CONCAT(engine_startup_fn_, __LINE__)), true); \
    static void ENGINE_CONCAT(engine_startup_fn_, __LINE__)()
