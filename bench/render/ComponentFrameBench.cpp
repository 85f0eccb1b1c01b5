// Whole engine frames of a scene of 2,000 lit primitives (mesh renderers under a directional light and
// four point lights, one camera) at 1280x720 on the offscreen driver, built through components and the
// windowed runtime, beside the same frames with rendering off (no runtime: the scene's logic, particles
// and frame bookkeeping only). The ratio is the renderer's share of a frame. The rendering-off case runs
// first, because the runtime, once started, stays for the rest of the program.
#include <benchmark/benchmark.h>

#include "bench/render/LitPrimitivesScene.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRuntime.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr int kObjects = 2000;

void BuildScene(std::vector<std::shared_ptr<Material>>& materials) {
    ResetEngineForTests();
    BuildLitPrimitives(materials, kObjects);
}

void RunFrames(benchmark::State& state) {
    std::vector<std::shared_ptr<Material>> materials;
    BuildScene(materials);
    // The first frames upload meshes and compile shaders: keep them out of the timing.
    Engine::Steps(3);
    for (auto _ : state) {
        Engine::Step();
        if (GraphicsDevice* device = RenderRuntime::device()) device->WaitForGpu();
    }
    if (Renderer* renderer = RenderRuntime::renderer()) {
        state.counters["draws"] = renderer->stats().drawCalls;
        state.counters["triangles"] = renderer->stats().triangles;
    }
    ResetEngineForTests();
}

void BM_Frame2000PrimitivesRenderingOff(benchmark::State& state) {
    RunFrames(state);
}
BENCHMARK(BM_Frame2000PrimitivesRenderingOff)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Frame2000PrimitivesRendered(benchmark::State& state) {
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    WindowSettings settings;
    settings.width = 1280;
    settings.height = 720;
    settings.vsync = false;
    std::string error;
    if (!RenderRuntime::Start(settings, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    RunFrames(state);
}
BENCHMARK(BM_Frame2000PrimitivesRendered)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace engine

int main(int argc, char** argv) {
    engine::EngineOptions options;
    options.headless = true;  // fixed 1/60 s frames, so every run simulates the same
    engine::Engine::Init(options);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
