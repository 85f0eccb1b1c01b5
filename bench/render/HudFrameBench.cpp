// Whole engine frames of a scene of 2,000 lit primitives (a directional light, four point lights, one
// camera) under a full HUD at 1280x720 on the offscreen driver: a canvas scaled to the screen with 50
// images, 20 text labels, a virtual joystick with its handle and four touch buttons, the stick circled by
// an injected finger every frame. Beside it the same frames with rendering off (no runtime: logic, UI
// layout and touch input only), so the ratio is the renderer's share. The rendering-off case runs first,
// because the runtime, once started, stays for the rest of the program.
#include <benchmark/benchmark.h>

#include "bench/render/LitPrimitivesScene.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/touch/TouchButton.h"
#include "engine/input/touch/VirtualJoystick.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRuntime.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

constexpr int kObjects = 2000;
constexpr int kImages = 50;
constexpr int kLabels = 20;
constexpr int kButtons = 4;

void BuildWorld(std::vector<std::shared_ptr<Material>>& materials) {
    BuildLitPrimitives(materials, kObjects);
}

// An element of `parent` anchored and pivoted at `anchor`, `position` canvas units from it.
RectTransform* Element(const char* name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    auto* rt = GameObject::Create(name)->AddComponent<RectTransform>();
    rt->SetParent(parent, false);
    rt->anchorMin = rt->anchorMax = rt->pivot = anchor;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    rt->Refresh();
    return rt;
}

void BuildHud() {
    GameObject* canvasObject = GameObject::Create("HUD");
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<CanvasScaler>()->referenceResolution = {1920, 1080};
    Transform* root = canvasObject->transform();
    // A top bar of icons and a side column of panels, half transparent like a game HUD.
    for (int i = 0; i < kImages; ++i) {
        const bool bar = i < 30;
        RectTransform* rt =
            bar ? Element("Icon", root, {0, 1}, {20.0f + 60.0f * i, -20}, {50, 50})
                : Element("Panel", root, {1, 1}, {-20, -100.0f - 40.0f * (i - 30)}, {240, 34});
        UIImage* image = rt->gameObject()->AddComponent<UIImage>();
        image->color = Color{0.2f + 0.015f * i, 0.4f, 0.8f - 0.01f * i, 0.7f};
    }
    const char* words[] = {"Health 100", "Ammo 30 / 90", "Очки 1250", "النقاط ١٢٥٠", "Süre 03:15"};
    for (int i = 0; i < kLabels; ++i) {
        RectTransform* rt = Element("Label", root, {0, 1}, {20, -100.0f - 44.0f * i}, {420, 40});
        Text* text = rt->gameObject()->AddComponent<Text>();
        text->fontSize = 30;
        text->SetText(words[i % 5]);
    }
    RectTransform* stick = Element("Stick", root, {0, 0}, {80, 80}, {300, 300});
    stick->gameObject()->AddComponent<UIImage>()->color = Color{1, 1, 1, 0.3f};
    RectTransform* knob = Element("Knob", stick, {0.5f, 0.5f}, {0, 0}, {120, 120});
    knob->gameObject()->AddComponent<UIImage>();
    stick->gameObject()->AddComponent<VirtualJoystick>()->handle = knob;
    const KeyCode keys[kButtons] = {KeyCode::Space, KeyCode::E, KeyCode::R, KeyCode::LeftControl};
    for (int i = 0; i < kButtons; ++i) {
        RectTransform* rt =
            Element("Fire", root, {1, 0}, {-80.0f - 200.0f * (i % 2), 80.0f + 200.0f * (i / 2)}, {160, 160});
        rt->gameObject()->AddComponent<UIImage>()->color = Color{1, 0.3f, 0.3f, 0.6f};
        rt->gameObject()->AddComponent<Button>();
        rt->gameObject()->AddComponent<TouchButton>()->keyCode = keys[i];
    }
}

void RunFrames(benchmark::State& state) {
    ResetEngineForTests();
    Screen::SetSize(1280, 720);
    std::vector<std::shared_ptr<Material>> materials;
    BuildWorld(materials);
    BuildHud();
    // The first frames upload meshes, shape the labels and compile shaders: keep them out of the timing.
    // The stick's centre on a 1280x720 screen: (80 + 150) canvas units times the 2/3 scale.
    const Vector2 centre{230.0f * 2 / 3, 230.0f * 2 / 3};
    InputSystem::InjectTouch(0, TouchPhase::Began, centre);
    Engine::Steps(3);
    float angle = 0;
    for (auto _ : state) {
        angle += 0.1f;
        InputSystem::InjectTouch(0, TouchPhase::Moved,
                                 centre + Vector2{std::cos(angle), std::sin(angle)} * 60);
        Engine::Step();
        if (GraphicsDevice* device = RenderRuntime::device()) device->WaitForGpu();
    }
    // What the last frame laid out, so a broken HUD shows in the numbers rather than as a fast frame.
    std::size_t graphics = 0;
    for (const UISystem::CanvasDraw& draw : UISystem::Current())
        graphics += draw.graphics.size();
    state.counters["hudGraphics"] = static_cast<double>(graphics);
    if (auto* stick = FindFirstObjectByType<VirtualJoystick>())
        state.counters["stick"] = stick->value().magnitude();
    if (Renderer* renderer = RenderRuntime::renderer()) {
        state.counters["draws"] = renderer->stats().drawCalls;
        state.counters["triangles"] = renderer->stats().triangles;
    }
    ResetEngineForTests();
}

void BM_FrameLitSceneWithHudRenderingOff(benchmark::State& state) {
    RunFrames(state);
}
BENCHMARK(BM_FrameLitSceneWithHudRenderingOff)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FrameLitSceneWithHudRendered(benchmark::State& state) {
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
BENCHMARK(BM_FrameLitSceneWithHudRendered)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace engine

int main(int argc, char** argv) {
    // No X server needed: EGL on llvmpipe, the condition the numbers are taken under.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::EngineOptions options;
    options.headless = true;  // fixed 1/60 s frames, so every run simulates the same
    engine::Engine::Init(options);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
