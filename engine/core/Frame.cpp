// The frame, top to bottom, as the engine contract states it:
//   input and input actions → pending Starts → 0..n fixed steps (FixedUpdate, physics step, contact and
//   trigger callbacks; none at time scale 0) → Update → routines → animation → tweens → LateUpdate →
//   render → end of frame (end-of-frame waits, finished background work, deferred destroys, finished scene
//   operations).
// At time scale 0, Update and LateUpdate still run, with a game delta of 0.
#include <algorithm>
#include <chrono>

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TimeState.h"
#include "engine/core/World.h"

namespace engine {

namespace {

EngineOptions& Options() {
    static EngineOptions options;
    return options;
}

// Frames longer than this are treated as this long, so a stall does not run a burst of fixed steps.
constexpr double kMaxFrameDelta = 1.0 / 3.0;

void AdvanceClock() {
    auto& t = detail::TimeStateRef();
    double real;
    if (t.fixedRealDelta) {
        real = *t.fixedRealDelta;
    } else {
        auto now = std::chrono::steady_clock::now();
        real = t.lastFrame ? std::chrono::duration<double>(now - *t.lastFrame).count() : 0.0;
        t.lastFrame = now;
    }
    real = std::clamp(real, 0.0, kMaxFrameDelta);
    t.unscaledDelta = float(real);
    t.delta = float(real * t.timeScale);
    t.unscaledTime += real;
    t.time += t.delta;
    t.fixedAccumulator += t.delta;
    ++t.frameCount;
}

template <class F>
void ForEachSystem(F&& f) {
    auto& systems = detail::World::Get().systems;
    for (size_t i = 0; i < systems.size(); ++i) f(*systems[i].system);
}

void FixedSteps() {
    auto& t = detail::TimeStateRef();
    while (t.fixedAccumulator >= t.fixedDelta && t.fixedDelta > 0) {
        t.fixedAccumulator -= t.fixedDelta;
        t.fixedTime += t.fixedDelta;
        t.inFixedStep = true;
        detail::DispatchFixedUpdate();
        ForEachSystem([&](EngineSystem& s) { s.OnFixedStep(t.fixedDelta); });
        ForEachSystem([](EngineSystem& s) { s.OnAfterFixedStep(); });
        t.inFixedStep = false;
    }
}

void EndOfFrame() {
    detail::World& w = detail::World::Get();
    detail::RoutineScheduler::Get().TickEndOfFrame();
    ForEachSystem([](EngineSystem& s) { s.OnEndOfFrame(); });

    double now = detail::TimeStateRef().time;
    if (!w.delayedDestroy.empty()) {
        std::erase_if(w.delayedDestroy, [&](detail::DelayedDestroy& d) {
            if (!d.object) return true;
            if (d.time > now) return false;
            w.pendingDestroy.push_back(d.object);
            return true;
        });
    }
    // Destroys requested while destroying (OnDestroy handlers) are done in the same pass.
    for (int round = 0; round < 16 && !w.pendingDestroy.empty(); ++round) {
        std::vector<Ref<Object>> batch;
        batch.swap(w.pendingDestroy);
        std::vector<Object*> objects;
        for (auto& r : batch)
            if (Object* o = r.get()) objects.push_back(o);
        detail::DestroyNow(objects);
    }
    SceneManager::ProcessPendingOperations();
}

}  // namespace

bool& Engine::quitRequested() {
    static bool quit = false;
    return quit;
}

const EngineOptions& Engine::options() { return Options(); }

void Engine::Init(const EngineOptions& options) {
    Options() = options;
    Random::InitState(options.seed);
    auto& t = detail::TimeStateRef();
    t.fixedRealDelta = options.headless ? std::optional<double>(options.headlessFrameTime) : std::nullopt;
}

void Engine::Step() {
    AdvanceClock();
    ForEachSystem([](EngineSystem& s) { s.OnInput(); });
    detail::RunPendingStarts();
    FixedSteps();
    detail::DispatchUpdate();
    detail::RoutineScheduler::Get().Tick();
    float dt = detail::TimeStateRef().delta;
    ForEachSystem([&](EngineSystem& s) { s.OnAnimate(dt); });
    ForEachSystem([](EngineSystem& s) { s.OnTweens(); });
    detail::DispatchLateUpdate();
    ForEachSystem([](EngineSystem& s) { s.OnRender(); });
    EndOfFrame();
}

namespace {
std::vector<void (*)()>& StartupHooks() {
    static std::vector<void (*)()> hooks;
    return hooks;
}
}  // namespace

void Engine::AddStartupHook(void (*hook)()) { StartupHooks().push_back(hook); }

void Engine::RunStartupHooks() {
    for (auto hook : StartupHooks()) {
        try {
            hook();
        } catch (const std::exception& e) {
            Debug::LogError("A start-up hook failed: {}", e.what());
        }
    }
}

void Engine::Shutdown() {
    detail::ResetWorld();
    for (auto& s : detail::World::Get().systems) s.system->OnReset();
}

void Engine::NotifyFocus(bool focused) { detail::DispatchApplicationFocus(focused); }
void Engine::NotifyPause(bool paused) { detail::DispatchApplicationPause(paused); }

}  // namespace engine
