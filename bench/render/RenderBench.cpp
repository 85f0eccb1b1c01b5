// Frame time of 2,000 lit primitives at 1280x720 on the offscreen driver, beside the cost of filling the
// frame description alone (what the scene pays with rendering off).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

// Gives 40 full rows of 50, with z from 2 to 41. The benchmark's name repeats the number, so
// change both together.
constexpr int kObjects = 2000;

// Owns what the frame refers to. Draw items hold a raw mesh pointer and a span into these vectors,
// so meshes and materials must not grow or shrink once Fill has run.
struct Scene {
    std::vector<std::shared_ptr<Mesh>> meshes;
    std::vector<std::shared_ptr<Material>> materials;
    std::vector<Matrix4x4> transforms;
    RenderFrame frame;

    Scene() {
        for (PrimitiveType t :
             {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Cylinder})
            meshes.push_back(CreatePrimitiveMesh(t));
        for (int i = 0; i < 8; ++i) {
            auto m = std::make_shared<Material>(MaterialShading::Lit);
            m->color = Color{0.3f + 0.08f * i, 0.9f - 0.1f * i, 0.5f, 1.0f};
            materials.push_back(m);
        }
        for (int i = 0; i < kObjects; ++i) {
            const float x = static_cast<float>(i % 50) - 25.0f, z = static_cast<float>(i / 50) + 2.0f;
            transforms.push_back(Matrix4x4::TRS({x, std::sin(i * 0.7f), z},
                                                Quaternion::Euler(i * 7.0f, i * 13.0f, 0),
                                                Vector3::one() * 0.6f));
        }
    }

    // Rebuilds the whole description on each call: one camera, five lights and kObjects draws.
    // Without the Clear, a second call would add to the first and the frame would grow with every
    // iteration.
    void Fill() {
        frame.Clear();
        RenderCamera camera;
        camera.position = {0, 8, -10};
        camera.rotation = Quaternion::Euler(25, 0, 0);
        frame.cameras.push_back(camera);
        RenderLight sun;
        sun.direction = Vector3{0.3f, -1.0f, 0.4f}.normalized();
        frame.lights.push_back(sun);
        for (int i = 0; i < 4; ++i) {
            RenderLight point;
            point.type = LightType::Point;
            point.position = {-15.0f + 10.0f * i, 2.0f, 10.0f};
            point.range = 12.0f;
            point.color = Color{1.0f, 0.8f, 0.6f, 1.0f};
            frame.lights.push_back(point);
        }
        for (int i = 0; i < kObjects; ++i) {
            DrawItem item;
            item.mesh = meshes[i % meshes.size()].get();
            // A one-element view straight into the materials vector, so no shared_ptr is copied
            // per draw.
            item.materials = std::span(&materials[i % materials.size()], 1);
            item.localToWorld = transforms[i];
            frame.draws.push_back(item);
        }
    }
};

// Built in dependency order: the device takes the window and the renderer takes the device.
struct Gpu {
    std::unique_ptr<Window> window;
    std::unique_ptr<GraphicsDevice> device;
    std::unique_ptr<Renderer> renderer;

    // Kept for the whole run: tearing down an llvmpipe context leaks driver memory under the sanitizers.
    static Gpu& Get() {
        // The static is a pointer, so no destructor runs at exit; a static object would be torn
        // down there.
        static Gpu* gpu = new Gpu();
        return *gpu;
    }

  private:
    Gpu() {
        // Only fills in a missing variable, so a driver chosen by the caller wins. It has to come
        // before the window is created, when SDL picks its video driver.
        if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        WindowSettings settings;
        settings.width = 1280;
        settings.height = 720;
        // With vsync on, the loop would measure the display's refresh interval.
        settings.vsync = false;
        window = Window::Create(settings);
        // Leaves device and renderer null, which is how the benchmark learns that it has to skip.
        if (!window) return;
        device = std::make_unique<GraphicsDevice>(*window);
        renderer = std::make_unique<Renderer>(*device);
    }
};

void BM_Render2000LitPrimitives(benchmark::State& state) {
    Gpu& gpu = Gpu::Get();
    if (!gpu.renderer) {
        state.SkipWithError("no GL context");
        return;
    }
    // Set before the untimed frame, so that frame warms up the level that is then measured.
    gpu.renderer->SetQualityLevel(static_cast<int>(state.range(0)));
    Scene scene;
    // The first frame uploads meshes and compiles shaders: keep it out of the timing.
    scene.Fill();
    gpu.renderer->Render(scene.frame);
    gpu.device->WaitForGpu();
    for (auto _ : state) {
        scene.Fill();
        gpu.renderer->Render(scene.frame);
        // Waiting inside the loop makes each iteration cover the GPU's work as well as its
        // submission, and keeps frames from queueing up into later iterations.
        gpu.device->WaitForGpu();
    }
    state.counters["draws"] = gpu.renderer->stats().drawCalls;
    state.counters["triangles"] = gpu.renderer->stats().triangles;
}
// Runs once for quality level 0 and once for 4. Real time is used because rendering work done off
// the calling thread would not show in its CPU time.
BENCHMARK(BM_Render2000LitPrimitives)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FillFrameOnly(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.Fill();
        // Keeps the compiler from treating the filled draws as unused.
        benchmark::DoNotOptimize(scene.frame.draws.data());
    }
}
BENCHMARK(BM_FillFrameOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine

BENCHMARK_MAIN();
