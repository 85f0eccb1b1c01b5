// The windowed runtime driving real frames on the offscreen driver: components drawn through the frame,
// other modules' hooks, screenshots of a given frame, and window focus turned into pause callbacks.
#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderRuntime.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/render/WindowEvents.h"

namespace engine {

// Records the application callbacks it gets.
class PauseProbe : public Behaviour {
    ENGINE_CLASS(PauseProbe, Behaviour)

  public:
    int pauses = 0, resumes = 0, focusLost = 0;

  protected:
    // The conditional yields the counter itself, not a copy, so exactly one of the two is
    // incremented per callback.
    void OnApplicationPause(bool paused) override { ++(paused ? pauses : resumes); }
    void OnApplicationFocus(bool focused) override { focusLost += focused ? 0 : 1; }
};

ENGINE_REGISTER(PauseProbe, "Test.PauseProbe") {}

namespace {

class RenderRuntimeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Opened once for the program and kept: tearing down an llvmpipe context leaks driver memory,
        // which LeakSanitizer would report.
        static const bool started = [] {
            const char* driver = std::getenv("SDL_VIDEODRIVER");
            // SDL reads this variable when its video system starts, so it must be set before
            // RenderRuntime::Start. An unset or "dummy" driver is replaced; a different choice
            // from the environment is kept.
            if (!driver || std::string(driver) == "dummy") setenv("SDL_VIDEODRIVER", "offscreen", 1);
            WindowSettings settings;
            settings.width = 160;
            settings.height = 120;
            settings.vsync = false;
            return RenderRuntime::Start(settings, &error_);
        }();
        // The start result is cached in the static, so after one failure each later test skips
        // with the same message instead of trying again.
        if (!started) GTEST_SKIP() << "no GL context: " << error_;
    }

    // Static because the start runs once, in the first test's fixture object, while later tests
    // with their own objects still print the message.
    static inline std::string error_;
};

// Runs five real engine frames with a subscribed overlay hook and a screenshot requested for a
// frame in between, then reads the saved file back. That one picture shows the component drawing,
// the hook's quad and the background together.
TEST_F(RenderRuntimeTest, FrameDrawsTheComponentsAndTheScreenshotIsOfTheAskedFrame) {
    EXPECT_EQ(Screen::width(), RenderRuntime::window()->width());
    GameObject* eye = GameObject::Create("Camera");
    eye->transform()->SetPosition({0, 0, -3});
    Camera* camera = eye->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::black();
    MeshRenderer* cube = GameObject::Create("Cube")->AddComponent<MeshRenderer>();
    auto unlit = std::make_shared<Material>(MaterialShading::Unlit);
    unlit->color = Color::red();
    cube->SetSharedMaterial(unlit);

    int hookFrames = 0;
    auto hook = RenderRuntime::BeforeRender().Subscribe([&](RenderFrame& frame) {
        ++hookFrames;
        OverlayQuad corner;
        corner.rect = {0, 0, 10, 10};
        corner.color = Color::green();
        frame.overlay.push_back(corner);
    });
    const std::string path =
        (std::filesystem::temp_directory_path() / ("runtime-shot-" + std::to_string(getpid()) + ".png"))
            .string();
    std::string shotPath;
    std::int64_t shotFrame = -1;
    auto taken = RenderRuntime::ScreenshotTaken().Subscribe([&](const std::string& p, bool ok) {
        EXPECT_TRUE(ok);
        shotPath = p;
        shotFrame = Time::frameCount();
    });
    // Three frames ahead lies inside the five steps below: from frame 10 the request is for 13, so
    // a shot taken too early or too late gives a different shotFrame.
    const std::int64_t wanted = Time::frameCount() + 3;
    RenderRuntime::RequestScreenshot(path, wanted);
    Engine::Steps(5);
    // Both handlers capture locals of this test by reference, while the events live on in the
    // runtime. They must be unsubscribed before the test returns, or a later frame would write to
    // dead stack memory.
    RenderRuntime::BeforeRender().Unsubscribe(hook);
    RenderRuntime::ScreenshotTaken().Unsubscribe(taken);

    EXPECT_EQ(hookFrames, 5);
    EXPECT_EQ(shotFrame, wanted);
    // An assertion, since without a reported path there is no file worth loading.
    ASSERT_EQ(shotPath, path);
    const Image image = Image::Load(path);
    std::filesystem::remove(path);
    ASSERT_FALSE(image.empty());
    const Color32 centre = image.GetPixel(image.width / 2, image.height / 2);
    EXPECT_GT(centre.r, 200);
    EXPECT_LT(centre.g, 50);
    // Overlay rectangles start at the bottom-left but image rows start at the top. With 120 rows,
    // row 117 is two pixels above the bottom edge, inside the 10 by 10 quad.
    EXPECT_EQ(image.GetPixel(2, image.height - 3), (Color32{0, 255, 0, 255})) << "the hook's overlay";
    // The top-right corner is away from both the cube and the quad, so it shows the black clear
    // colour.
    EXPECT_EQ(image.GetPixel(image.width - 2, 2), (Color32{0, 0, 0, 255}));
}

TEST_F(RenderRuntimeTest, FocusLossAndRegainPauseAndResumeTheApplication) {
    auto* probe = GameObject::Create("Probe")->AddComponent<PauseProbe>();
    int forwarded = 0;
    auto listener = WindowEvents::Received().Subscribe(
        [&](const SDL_Event& e) { forwarded += e.type == SDL_WINDOWEVENT ? 1 : 0; });
    // One step per event, so the loss is fully handled before the gain arrives and each transition
    // makes its own callbacks.
    for (Uint8 kind : {Uint8(SDL_WINDOWEVENT_FOCUS_LOST), Uint8(SDL_WINDOWEVENT_FOCUS_GAINED)}) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        // The event carries the real window's ID so that it is addressed to the runtime's window.
        event.window.windowID = SDL_GetWindowID(RenderRuntime::window()->sdlWindow());
        event.window.event = kind;
        // SDL copies the event into its queue, so the local may go out of scope after the push.
        SDL_PushEvent(&event);
        Engine::Step();
    }
    WindowEvents::Received().Unsubscribe(listener);
    EXPECT_EQ(probe->pauses, 1);
    EXPECT_EQ(probe->resumes, 1);
    EXPECT_EQ(probe->focusLost, 1);
    // A lower bound, because SDL may deliver window events of its own besides the two pushed here.
    EXPECT_GE(forwarded, 2) << "window events reach the listeners too";
}

}  // namespace
}  // namespace engine
