#pragma once
// One hook that puts every static back to its starting state, so tests start clean.
//
//   ENGINE_ON_TEST_RESET() { SceneLoader::SceneLoadedEvent.Clear(); }

#include <functional>

#include "engine/core/Registration.h"

namespace engine {

void RegisterStaticReset(void (*reset)());
// Destroys every object and scene, drops pending work, resets time, random, content and every registered
// static. Tests call it between cases (the shared test main does).
void ResetEngineForTests();

}  // namespace engine

#define ENGINE_ON_TEST_RESET()                                                                      \
    static void ENGINE_CONCAT(engine_reset_fn_, __LINE__)();                                        \
    [[maybe_unused]] static const bool ENGINE_CONCAT(engine_reset_reg_, __LINE__) =                 \
        (::engine::RegisterStaticReset(&ENGINE_CONCAT(engine_reset_fn_, __LINE__)), true);          \
    static void ENGINE_CONCAT(engine_reset_fn_, __LINE__)()
