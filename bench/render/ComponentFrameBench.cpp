// Whole engine frames of a scene of 2,000 lit primitives (mesh renderers under a directional light and
// four point lights, one camera) at 1280x720 on the offscreen driver, built through components and the
// windowed runtime, beside the same frames with rendering off (no runtime: the scene's logic, particles
// and frame bookkeeping only). The ratio is the renderer's share of a frame. The rendering-off case runs
// first, because the runtime, once started, stays for the rest of the program.
#include <benchmark/benchmark.h>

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
    for (int i = 0; i < 8; ++i) {
        auto m = std::make_shared<Material>(MaterialShading::Lit);
        m->color = Color{0.3f + 0.08f * i, 0.9f - 0.1f * i, 0.5f, 1.0f};
        materials.push_back(m);
    }
    GameObject* eye = GameObject::Create("Camera");
    eye->transform()->SetPosition({0, 8, -10});
    eye->transform()->SetRotation(Quaternion::Euler(25, 0, 0));
    eye->AddComponent<Camera>();
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetRotation(Quaternion::LookRotation(Vector3{0.3f, -1.0f, 0.4f}));
    sun->AddComponent<Light>()->type = LightType::Directional;
    for (int i = 0; i < 4; ++i) {
        GameObject* lamp = GameObject::Create("Lamp");
        lamp->transform()->SetPosition({-15.0f + 10.0f * i, 2.0f, 10.0f});
        Light* light = lamp->AddComponent<Light>();
        light->range = 12.0f;
        light->color = Color{1.0f, 0.8f, 0.6f, 1.0f};
    }
    const PrimitiveType kinds[] = {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Capsule,
                                   PrimitiveType::Cylinder};
    for (int i = 0; i < kObjects; ++i) {
        GameObject* go = GameObject::Create("Primitive");
        const float x = static_cast<float>(i % 50) - 25.0f, z = static_cast<float>(i / 50) + 2.0f;
        go->transform()->SetPosition({x, std::sin(i * 0.7f), z});
        go->transform()->SetRotation(Quaternion::Euler(i * 7.0f, i * 13.0f, 0));
        go->transform()->SetLocalScale(Vector3::one() * 0.6f);
        MeshRenderer* r = go->AddComponent<MeshRenderer>();
        r->SetPrimitive(kinds[i % 4]);
        r->SetSharedMaterial(materials[static_cast<std::size_t>(i) % materials.size()]);
    }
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
