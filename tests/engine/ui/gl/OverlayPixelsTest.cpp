// The UI drawn for real through the renderer's overlay on the offscreen video driver, read back at
// probe pixels. One window, device and renderer serve the whole program and are never destroyed:
// tearing down an llvmpipe context leaks a little driver memory, which LeakSanitizer would report.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Instantiate.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRenderer.h"
#include "tests/engine/ui/UIFixture.h"

using namespace engine;

namespace {

struct GlEnvironment {
    std::unique_ptr<Window> window;
    std::unique_ptr<GraphicsDevice> device;
    std::unique_ptr<Renderer> renderer;
    std::string error;

    static GlEnvironment& Get() {
        static GlEnvironment* environment = new GlEnvironment();
        return *environment;
    }

  private:
    GlEnvironment() {
        // The dummy driver has no GL at all.
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        if (!driver || std::string(driver) == "dummy") setenv("SDL_VIDEODRIVER", "offscreen", 1);
        WindowSettings settings;
        settings.vsync = false;
        window = Window::Create(settings, &error);
        if (window) {
            device = std::make_unique<GraphicsDevice>(*window);
            renderer = std::make_unique<Renderer>(*device);
        }
    }
};

class OverlayPixelsTest : public uitest::UIFixture {
  protected:
    void SetUp() override {
        GlEnvironment& gl = GlEnvironment::Get();
        if (!gl.window) GTEST_SKIP() << "no GL context: " << gl.error;
        UIFixture::SetUp();
        Screen::SetSize(gl.window->width(), gl.window->height());
    }

    // Lays the UI out, draws it as the frame's overlay over a black camera and reads it back, top row
    // first.
    Image Frame() {
        GlEnvironment& gl = GlEnvironment::Get();
        RenderCamera camera;
        camera.clearFlags = CameraClearFlags::SolidColor;
        camera.backgroundColor = Color::black();
        frame.Clear();
        frame.cameras.push_back(camera);
        UISystem::Rebuild();
        UIRenderer::AppendOverlay(frame.overlay);
        gl.renderer->Render(frame);
        return gl.device->ReadPixels();
    }

    RenderFrame frame;

    static bool IsRed(Color32 p) { return p.r > 200 && p.g < 60 && p.b < 60; }
};

}  // namespace

TEST_F(OverlayPixelsTest, AFilledBarLightsTheRightFractionOfPixels) {
    RectTransform* rt = Rect("Bar", {0, 0, 10, 10});
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    rt->anchoredPosition = {0, 0};
    auto* image = Add<UIImage>(rt);
    image->color = Color::red();
    image->type = ImageType::Filled;
    image->fillMethod = FillMethod::Horizontal;
    image->fillAmount = 0.3f;
    Image pixels = Frame();
    ASSERT_FALSE(pixels.empty());
    int row = pixels.height / 2, red = 0;
    for (int x = 0; x < pixels.width; ++x)
        red += IsRed(pixels.GetPixel(x, row));
    EXPECT_NEAR(double(red) / pixels.width, 0.3, 0.01);
    EXPECT_TRUE(IsRed(pixels.GetPixel(10, row)));
    EXPECT_FALSE(IsRed(pixels.GetPixel(pixels.width - 10, row)));

    image->fillMethod = FillMethod::Radial360;
    image->fillOrigin = 2;  // from the top, clockwise: a quarter is the top-right quadrant
    image->fillAmount = 0.25f;
    pixels = Frame();
    int w = pixels.width, h = pixels.height;
    EXPECT_TRUE(IsRed(pixels.GetPixel(w * 3 / 4, h / 4)));
    EXPECT_FALSE(IsRed(pixels.GetPixel(w / 4, h / 4)));
    EXPECT_FALSE(IsRed(pixels.GetPixel(w * 3 / 4, h * 3 / 4)));
}

TEST_F(OverlayPixelsTest, LabelsInCyrillicAndArabicLightPixels) {
    for (const char* s : {"Привет", "مرحبا"}) {
        SCOPED_TRACE(s);
        RectTransform* rt = Rect("Label", {100, 100, 600, 200});
        auto* text = Add<Text>(rt);
        text->fontSize = 96;
        text->color = Color::red();
        text->SetText(s);
        Image pixels = Frame();
        ASSERT_FALSE(pixels.empty());
        int red = 0;
        for (int y = pixels.height - 300; y < pixels.height - 100; ++y)
            for (int x = 100; x < 700; ++x)
                red += IsRed(pixels.GetPixel(x, y));
        EXPECT_GT(red, 2000) << "glyph coverage reached the screen";
        DestroyImmediate(rt->gameObject());
    }
}
