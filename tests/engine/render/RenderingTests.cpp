// Frames drawn for real on the offscreen video driver (EGL, llvmpipe) and checked at probe pixels.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <memory>
#include <string>

#include "engine/render/CameraMath.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSimulation.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

// Sums the colour channels and ignores alpha, giving 0 for black up to 765 for white.
int Brightness(Color32 c) {
    return c.r + c.g + c.b;
}

// One window, device and renderer for the whole test program. They are never destroyed: tearing down a
// context in Mesa's llvmpipe leaks a little driver memory, which LeakSanitizer would report.
struct GlEnvironment {
    // The device and renderer are built from the window in this order. Without a window both stay
    // null and error holds the reason, so users must check window first.
    std::unique_ptr<Window> window;
    std::unique_ptr<GraphicsDevice> device;
    std::unique_ptr<Renderer> renderer;
    std::string error;

    static GlEnvironment& Get() {
        // The object is reached through a static pointer and never deleted, so no destructor runs
        // at exit, and it remains reachable for the leak checker.
        static GlEnvironment* environment = new GlEnvironment();
        return *environment;
    }

  private:
    GlEnvironment() {
        // The dummy driver has no GL at all; rendering tests always want the offscreen one.
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        // Must come before Window::Create, since SDL picks its video driver when video starts.
        if (!driver || std::string(driver) == "dummy") setenv("SDL_VIDEODRIVER", "offscreen", 1);
        WindowSettings settings;
        settings.width = kWidth;
        settings.height = kHeight;
        settings.vsync = false;
        window = Window::Create(settings, &error);
        if (window) {
            device = std::make_unique<GraphicsDevice>(*window);
            renderer = std::make_unique<Renderer>(*device);
        }
    }
};

class RenderingTest : public ::testing::Test {
  protected:
    // Points the fixture at the shared renderer and resets what tests change on it. The quality
    // level outlives a test and has to be set again here, while camera, frame and materials are
    // new with each fixture object. The camera starts five units back on the z axis with a black
    // background.
    void SetUp() override {
        GlEnvironment& gl = GlEnvironment::Get();
        // The skip returns from this function at once, leaving the three pointers null. A derived
        // SetUp must therefore test IsSkipped before it goes on.
        if (!gl.window) GTEST_SKIP() << "no GL context: " << gl.error;
        window_ = gl.window.get();
        device_ = gl.device.get();
        renderer_ = gl.renderer.get();
        renderer_->SetQualityLevel(4);
        camera.position = {0, 0, -5};
        camera.clearFlags = CameraClearFlags::SolidColor;
        camera.backgroundColor = Color::black();
    }

    Image Draw() {
        // Replaces the camera list instead of adding to it, so a test can change the camera and
        // draw again while its meshes, lights and other items stay in the frame.
        frame.cameras.assign(1, camera);
        renderer_->Render(frame);
        return device_->ReadPixels();
    }

    // The pixel under a world point, in image coordinates (top row first).
    static Color32 At(const Image& image, const RenderCamera& cam, Vector3 world) {
        const Vector3 s = WorldToScreenPoint(cam, {kWidth, kHeight}, world);
        // Screen y counts up from the bottom and image rows count down from the top, so screen y 0
        // becomes row 239.
        return image.GetPixel(static_cast<int>(s.x), kHeight - 1 - static_cast<int>(s.y));
    }

    // The returned pointer can still be modified before drawing, because the frame refers to the
    // material rather than to a copy of its colour.
    std::shared_ptr<Material> Unlit(Color color) {
        auto m = std::make_shared<Material>(MaterialShading::Unlit);
        m->color = color;
        materials.push_back(m);
        return m;
    }

    void AddMesh(const Mesh& mesh, const std::shared_ptr<Material>& material, Matrix4x4 world,
                 int layer = 0) {
        materials.push_back(material);
        DrawItem item;
        // Only the address is kept, so the mesh must stay alive until the last Draw of the test.
        item.mesh = &mesh;
        // The span points at an element inside the materials vector, so growth that reallocates
        // would leave earlier draw items dangling. Tests reserve room first. Unlit and AddMesh
        // each add an entry, so a mesh with an Unlit material uses two.
        item.materials = std::span(&materials.back(), 1);
        item.localToWorld = world;
        item.layer = layer;
        frame.draws.push_back(item);
    }

    Window* window_ = nullptr;
    GraphicsDevice* device_ = nullptr;
    Renderer* renderer_ = nullptr;

    RenderCamera camera;
    RenderFrame frame;
    // Owns the materials that draw items point into; its storage must not move once AddMesh has
    // been called.
    std::vector<std::shared_ptr<Material>> materials;
};

TEST_F(RenderingTest, LitCubeFacesDifferInBrightness) {
    // Reserved before the first AddMesh so that the draw items' spans stay valid.
    materials.reserve(8);
    auto cube = CreatePrimitiveMesh(PrimitiveType::Cube);
    auto lit = std::make_shared<Material>(MaterialShading::Lit);
    AddMesh(*cube, lit, Matrix4x4::identity());
    camera.position = {2.0f, 2.0f, -3.0f};
    // The vector from the camera to the origin is the negated position, so this aims at the cube's
    // centre. From here the top, the front (-z) and the right (+x) faces are visible.
    camera.rotation = Quaternion::LookRotation(-camera.position);
    RenderLight sun;
    // This is the direction the light travels. The dot product of a face normal with its reverse
    // is about 0.86 for the top, 0.43 for the front and 0.26 for the +x side, which gives the
    // order checked below.
    sun.direction = Vector3{-0.3f, -1.0f, 0.5f}.normalized();
    frame.lights.push_back(sun);
    frame.environment.ambientIntensity = 0.3f;
    const Image image = Draw();
    const int top = Brightness(At(image, camera, {0, 0.5f, 0}));
    const int front = Brightness(At(image, camera, {0, 0, -0.5f}));
    const int side = Brightness(At(image, camera, {0.5f, 0, 0}));
    // The light comes from above, a little from the front and the left: top, then front, then side.
    EXPECT_GT(top, front + 30);
    EXPECT_GT(front, side + 30);
    EXPECT_GT(front, 0) << "ambient light still reaches the face turned away";
}

// Two cameras draw the same two quads, told apart only by layer. The overlay camera covers the
// right half and keeps the colour already there, so swapping its depth shows which camera ran
// last.
TEST_F(RenderingTest, CamerasHonourDepthOrderClearFlagsAndCullingMasks) {
    materials.reserve(8);
    auto quad = CreatePrimitiveMesh(PrimitiveType::Quad);
    AddMesh(*quad, Unlit(Color::green()), Matrix4x4::TRS({0, 0, 2}, {}, {20, 20, 1}), 0);
    // The blue quad is nearer than the green one and would hide it, so green can appear only where
    // the culling mask removes layer 3.
    AddMesh(*quad, Unlit(Color::blue()), Matrix4x4::TRS({0, 0, 1}, {}, {20, 20, 1}), 3);
    RenderCamera world = camera;
    world.backgroundColor = Color::red();
    // Every layer except 3; the overlay camera below has the exact opposite mask.
    world.cullingMask = ~(1u << 3);
    RenderCamera overlay = camera;
    overlay.viewport = {0.5f, 0.0f, 0.5f, 1.0f};
    // Clears depth but not colour, so the world camera's picture survives wherever the overlay
    // camera draws nothing.
    overlay.clearFlags = CameraClearFlags::DepthOnly;
    overlay.cullingMask = 1u << 3;

    struct Case {
        float overlayDepth;
        Color32 left, right;
    };
    const Case cases[] = {
        {1.0f, {0, 255, 0, 255}, {0, 0, 255, 255}},   // the overlay draws last, over the right half
        {-1.0f, {0, 255, 0, 255}, {0, 255, 0, 255}},  // drawn first, then cleared by the world camera
    };
    for (const Case& c : cases) {
        overlay.depth = c.overlayDepth;
        // The list order is the same in both cases, so the result can depend only on depth. Render
        // is called directly because Draw would replace the list with a single camera.
        frame.cameras = {world, overlay};
        renderer_->Render(frame);
        const Image image = device_->ReadPixels();
        // Columns 80 and 240 are the middles of the two halves, well away from the viewport edge
        // at 160.
        const Color32 left = image.GetPixel(kWidth / 4, kHeight / 2),
                      right = image.GetPixel(kWidth * 3 / 4, kHeight / 2);
        EXPECT_EQ(left, c.left) << "overlay depth " << c.overlayDepth;
        EXPECT_EQ(right, c.right) << "overlay depth " << c.overlayDepth;
    }
}

// Puts a sprite on the left and particles on the right, then probes the centre of each, so a
// mix-up of their colours or positions would fail.
TEST_F(RenderingTest, SpriteAndParticleColoursAppear) {
    SpriteItem sprite;
    sprite.localToWorld = Matrix4x4::Translate({-1.5f, 0, 0});
    sprite.color = Color{1.0f, 0.0f, 0.0f, 1.0f};
    sprite.faceCamera = true;
    frame.sprites.push_back(sprite);

    ParticleSystemSettings settings;
    settings.shape = ParticleShape::Point;
    // With a point shape and no speed the 20 particles stay on one spot, which makes a single
    // probe pixel enough.
    settings.startSpeed = 0.0f;
    settings.startSize = 1.0f;
    settings.startColor = Color{0.0f, 1.0f, 0.0f, 1.0f};
    settings.endColor = Color::white();
    ParticleSimulation particles(settings);
    // A step of zero seconds gives the emitter its place at x 1.5 without ageing anything. It
    // comes before Emit so that the particles are born there.
    particles.Simulate(0.0f, Matrix4x4::Translate({1.5f, 0, 0}));
    particles.Emit(20);
    ParticleItem item;
    item.particles = particles.particles();
    frame.particles.push_back(item);

    const Image image = Draw();
    const Color32 s = At(image, camera, {-1.5f, 0, 0});
    EXPECT_GT(s.r, 200);
    EXPECT_LT(s.g, 30);
    const Color32 p = At(image, camera, {1.5f, 0, 0});
    EXPECT_GT(p.g, 200);
    // The end colour is white, so a low red value also shows that the particles have not begun to
    // fade towards it.
    EXPECT_LT(p.r, 30);
}

class WorldTextTest : public RenderingTest {
  protected:
    void SetUp() override {
        RenderingTest::SetUp();
        // A skip in the base SetUp returns only from the base, so without this check the font
        // would still be loaded for a test that is not going to run.
        if (IsSkipped()) return;
        font = Font::LoadDefault();
        ASSERT_NE(font, nullptr);
    }

    // Draws `text` as world text in front of the camera and returns, per glyph quad, the mean x of the
    // lit pixels inside the quad's rectangle on screen (-1 when it has no ink).
    std::vector<float> InkPerGlyph(std::string_view text, TextLayoutResult& layout) {
        TextStyle style;
        style.fontSize = 48;
        style.color = Color::white();
        // Layout receives the atlas along with the font, and has to run before Draw because the
        // text item refers to both the layout and the atlas.
        TextLayout::Layout(*font, &atlas, text, style, {}, layout);
        TextItem item;
        item.layout = &layout;
        item.atlas = &atlas;
        item.pixelsPerUnit = 60.0f;
        // The item is added to the frame, so a second call within one test would draw both texts.
        frame.texts.push_back(item);
        const Image image = Draw();
        std::vector<float> ink;
        const float scale = 1.0f / item.pixelsPerUnit;
        for (const GlyphQuad& q : layout.quads) {
            auto toScreen = [&](float px, float py) {
                // Layout coordinates run down from the top-left, while world y runs up and the
                // text is centred on the origin. With 60 pixels per unit and a layout 120 wide, px
                // 0 lands at world x -1 and px 120 at 1.
                const Vector3 world{(px - 0.5f * layout.size.x) * scale, (0.5f * layout.size.y - py) * scale,
                                    0};
                return WorldToScreenPoint(camera, {kWidth, kHeight}, world);
            };
            const Vector3 a = toScreen(q.x0, q.y0), b = toScreen(q.x1, q.y1);
            float sum = 0;
            int count = 0;
            // Corner a is the top-left and b the bottom-right. Screen y grows upwards, so b.y is
            // the smaller value and the loop starts there.
            for (int y = static_cast<int>(b.y); y <= static_cast<int>(a.y); ++y) {
                for (int x = static_cast<int>(a.x); x <= static_cast<int>(b.x); ++x) {
                    // The text is white on black, so one channel is enough to tell ink from
                    // background.
                    if (image.GetPixel(x, kHeight - 1 - y).r > 128) {
                        sum += static_cast<float>(x);
                        ++count;
                    }
                }
            }
            // Three lit pixels or fewer count as no ink, so a few stray pixels from a neighbouring
            // glyph do not pass for a drawn one.
            ink.push_back(count > 3 ? sum / static_cast<float>(count) : -1.0f);
        }
        return ink;
    }

    std::shared_ptr<Font> font;
    GlyphAtlas atlas;
};

// Checks the shaped word both by its pixels and by its quads: every glyph has ink, the first
// letter lies to the right of the last, and neighbouring quads meet.
TEST_F(WorldTextTest, ArabicLabelRendersJoinedGlyphsRightToLeft) {
    TextLayoutResult layout;
    const auto ink = InkPerGlyph("مرحبا", layout);
    // An assertion, because the loops below index ink and the quads together.
    ASSERT_EQ(ink.size(), 5u);
    for (std::size_t i = 0; i < ink.size(); ++i)
        EXPECT_GE(ink[i], 0.0f) << "glyph " << i << " drew nothing";
    // The first letter of the word (cluster 0) is drawn rightmost, the last one leftmost.
    std::size_t first = 0, last = 0;
    for (std::size_t i = 0; i < layout.quads.size(); ++i) {
        // Letters are looked up by cluster, so the comparison does not assume that the quads come
        // in the order of the text.
        if (layout.quads[i].cluster == 0) first = i;
        if (layout.quads[i].cluster == 4) last = i;
    }
    EXPECT_GT(ink[first], ink[last]);
    // Joined letters touch: the connecting strokes leave no empty column between the joined glyphs.
    for (std::size_t i = 1; i < layout.quads.size(); ++i) {
        // One layout pixel of slack allows for rounding of the quad edges.
        EXPECT_LE(layout.quads[i].x0, layout.quads[i - 1].x1 + 1.0f) << "gap before glyph " << i;
    }
}

TEST_F(WorldTextTest, RussianLabelRendersCyrillic) {
    TextLayoutResult layout;
    const auto ink = InkPerGlyph("Привет", layout);
    ASSERT_EQ(ink.size(), 6u);
    for (std::size_t i = 0; i < ink.size(); ++i) {
        // Glyph 0 is the font's missing-glyph box. It would leave ink too, so the pixel check
        // alone could not tell that a letter is absent from the font.
        EXPECT_NE(layout.quads[i].glyph, 0u);
        EXPECT_GE(ink[i], 0.0f) << "glyph " << i << " drew nothing";
        if (i > 0) {
            // The mean x of the ink has to grow from glyph to glyph, which rules out reversed
            // order and glyphs stacked on one spot.
            EXPECT_GT(ink[i], ink[i - 1]) << "left to right";
        }
    }
}

// Largest step between neighbouring pixels along the middle of the central row: sharp edges give large ones.
int EdgeContrast(const Image& image) {
    int best = 0;
    // Columns 81 to 239, the middle half of the row. It starts one past the quarter because each
    // pixel is compared with its left neighbour.
    for (int x = kWidth / 4 + 1; x < kWidth * 3 / 4; ++x) {
        const int step =
            Brightness(image.GetPixel(x, kHeight / 2)) - Brightness(image.GetPixel(x - 1, kHeight / 2));
        best = std::max(best, std::abs(step));
    }
    return best;
}

std::shared_ptr<Texture2D> Checker(int size, int cell) {
    auto texture = std::make_shared<Texture2D>(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Cells alternate along both axes. With cell 8, pixel (0, 0) gives 0 and is black, (8,
            // 0) gives 1 and is white, and (8, 8) gives 2 and is black again.
            const std::uint8_t v = ((x / cell + y / cell) % 2) ? 255 : 0;
            texture->SetPixel(x, y, {v, v, v, 255});
        }
    // Point filtering keeps the cell edges hard; smoothing in the texture lookup would lower the
    // contrast before any effect ran.
    texture->filter = TextureFilter::Point;
    return texture;
}

// Measures edge contrast three times per level: without the effect, focused far in front of the
// checker, and focused on it. The first value is the yardstick for the other two.
TEST_F(RenderingTest, DepthOfFieldBlursWhatIsOutOfFocus) {
    materials.reserve(4);
    auto quad = CreatePrimitiveMesh(PrimitiveType::Quad);
    auto checker = Unlit(Color::white());
    checker->mainTexture = Checker(64, 8);
    // 10 m from the camera and wider than the view: every probed pixel lies on the checker.
    AddMesh(*quad, checker, Matrix4x4::TRS({0, 0, 5}, {}, {12, 12, 1}));

    for (int level : {4, 0}) {
        SCOPED_TRACE(level);
        renderer_->SetQualityLevel(level);
        // Resets the settings, because the previous level's pass left the effect enabled in the
        // same frame.
        frame.depthOfField = {};
        const int sharp = EdgeContrast(Draw());
        // The later limits are fractions of this value, so a blank or already blurred picture has
        // to stop the test here.
        ASSERT_GT(sharp, 150);

        frame.depthOfField.enabled = true;
        frame.depthOfField.aperture = 1.0f;
        frame.depthOfField.focalLength = 100.0f;
        frame.depthOfField.focusDistance = 1.0f;  // the checker is far out of focus
        const int outOfFocus = EdgeContrast(Draw());
        frame.depthOfField.focusDistance = 10.0f;  // the checker is in focus
        const int inFocus = EdgeContrast(Draw());
        // The expectation follows the level's own setting instead of its number. For a sharp value
        // of 765, blur must bring the contrast below 255, and the focused picture must stay above
        // 688.
        if (QualitySettings::Level(level).postProcessing) {
            EXPECT_LT(outOfFocus, sharp / 3);
            EXPECT_GT(inFocus, sharp * 9 / 10);
        } else {
            EXPECT_EQ(outOfFocus, sharp) << "no post effects at this level";
        }
    }
}

// Draws stripes one pixel wide at each quality level and counts how many survive. The internal
// size is checked directly as well, while the image read back must keep the window's size.
TEST_F(RenderingTest, QualityLevelSetsTheInternalResolution) {
    materials.reserve(4);
    auto quad = CreatePrimitiveMesh(PrimitiveType::Quad);
    // A 1-pixel checker of stripes survives only at full resolution.
    std::vector<std::uint8_t> stripes(64 * 4 * 4);
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < 4; ++y) {
            const std::uint8_t v = x % 2 ? 255 : 0;
            // Byte offset of a texel in row order with four bytes each: x 1, y 0 starts at byte 4,
            // and x 0, y 1 at byte 256.
            std::uint8_t* p = &stripes[(y * 64 + x) * 4];
            p[0] = p[1] = p[2] = v;
            p[3] = 255;
        }
    auto texture = Texture2D::FromPixels(64, 4, stripes);
    texture->filter = TextureFilter::Point;
    auto material = Unlit(Color::white());
    material->mainTexture = texture;
    camera.orthographic = true;
    camera.orthographicSize = kHeight / 2.0f;  // one metre per pixel
    // At one unit per pixel the 64 by 4 quad gives each texel exactly one window pixel, centred on
    // columns 128 to 191.
    AddMesh(*quad, material, Matrix4x4::TRS({0, 0, 1}, {}, {64, 4, 1}));

    for (int level = 0; level < QualitySettings::kLevelCount; ++level) {
        SCOPED_TRACE(level);
        renderer_->SetQualityLevel(level);
        const float scale = QualitySettings::Level(level).resolutionScale;
        // The expected size is rounded, not truncated; a scale of 0.5 gives 160 by 120.
        EXPECT_EQ(renderer_->internalWidth(), static_cast<int>(std::lround(kWidth * scale)));
        EXPECT_EQ(renderer_->internalHeight(), static_cast<int>(std::lround(kHeight * scale)));
        const Image image = Draw();
        ASSERT_EQ(image.width, kWidth);
        int flips = 0;
        // Compares the 63 neighbouring pairs within the quad. Perfect stripes flip at every pair,
        // so the limit of 60 tolerates three misses.
        for (int x = kWidth / 2 - 32 + 1; x < kWidth / 2 + 32; ++x)
            flips += (image.GetPixel(x, kHeight / 2).r > 128) != (image.GetPixel(x - 1, kHeight / 2).r > 128);
        if (scale >= 1.0f) {
            EXPECT_GE(flips, 60) << "stripes are resolved at full resolution";
        } else {
            EXPECT_LT(flips, 50) << "a reduced resolution cannot show every stripe";
        }
    }
}

TEST_F(RenderingTest, ScreenshotWritesThePixelsToPng) {
    camera.backgroundColor = Color{0.2f, 0.4f, 0.6f, 1.0f};
    const Image image = Draw();
    const std::string path = ::testing::TempDir() + "render_screenshot-" + std::to_string(getpid()) + ".png";
    ASSERT_TRUE(device_->SaveScreenshot(path));
    const Image loaded = Image::Load(path);
    // Removed before the assertions, so that a failed one does not leave the file behind.
    std::remove(path.c_str());
    ASSERT_EQ(loaded.width, kWidth);
    ASSERT_EQ(loaded.height, kHeight);
    EXPECT_EQ(loaded.GetPixel(10, 10), image.GetPixel(10, 10));
    // Nothing is drawn, so every pixel is the clear colour: 0.2, 0.4 and 0.6 times 255 are 51, 102
    // and 153. A gamma conversion on the way to the file would change these values.
    EXPECT_EQ(loaded.GetPixel(10, 10), (Color32{51, 102, 153, 255}));
}

// Queues a loss, a second loss and a gain, then pumps once. Only changes of state should reach the
// callback, so three events make two calls.
TEST_F(RenderingTest, FocusChangesReachTheCallback) {
    std::vector<bool> seen;
    window_->SetFocusCallback([&](bool focused) { seen.push_back(focused); });
    for (Uint8 type :
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = type;
        event.window.windowID = SDL_GetWindowID(window_->sdlWindow());
        SDL_PushEvent(&event);
    }
    window_->PumpEvents();
    // The callback refers to the local vector while the window is shared by all tests, so it must
    // be cleared before this test returns.
    window_->SetFocusCallback(nullptr);
    EXPECT_EQ(seen, (std::vector<bool>{false, true})) << "a repeated loss is reported once";
    // Ending on the gain also leaves the shared window focused for later tests.
    EXPECT_TRUE(window_->focused());
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The screen-space overlay: pixels from the bottom-left, drawn after the cameras at full resolution.
TEST_F(RenderingTest, OverlayQuadsDrawTexturedClippedAndSortedOverTheScene) {
    renderer_->SetQualityLevel(0);  // half-resolution scene; the overlay must stay sharp
    // Takes the overlay's own coordinates, counted from the bottom-left, so the probes below can
    // be compared directly with the rectangles.
    auto at = [](const Image& image, int x, int y) { return image.GetPixel(x, kHeight - 1 - y); };
    auto texture = std::make_shared<Texture2D>(2, 1);
    texture->SetPixel(0, 0, {0, 0, 255, 255});
    texture->SetPixel(1, 0, {0, 255, 0, 255});
    texture->filter = TextureFilter::Point;
    std::string error;
    auto font = Font::LoadDefault(&error);
    ASSERT_NE(font, nullptr) << error;
    GlyphAtlas atlas;
    TextLayoutResult glyph;
    TextStyle style;
    style.fontSize = 40;
    TextLayout::Layout(*font, &atlas, "O", style, {}, glyph);
    ASSERT_EQ(glyph.quads.size(), 1u);
    const GlyphQuad& g = glyph.quads[0];
    // Read after Layout, since the atlas may have been filled or resized by it; the quad's u and v
    // are divided by this size to get the 0 to 1 range.
    const float aw = float(atlas.width()), ah = float(atlas.height());

    auto quad = [&](Rect rect, Color color, int order = 0) {
        OverlayQuad q;
        q.rect = rect;
        q.color = color;
        q.sortOrder = order;
        return q;
    };
    frame.overlay.push_back(quad({10, 10, 50, 40}, Color::red()));
    OverlayQuad textured = quad({100, 10, 40, 20}, Color::white());
    // The overlay quad holds a plain pointer, so the texture must outlive the draw. The same goes
    // for the atlas below.
    textured.texture = texture.get();
    frame.overlay.push_back(textured);
    OverlayQuad clipped = quad({160, 10, 60, 60}, Color::white());
    // Only the left half of the 60-wide quad stays visible, columns 160 to 189.
    clipped.clip = {160, 10, 30, 60};
    frame.overlay.push_back(clipped);
    frame.overlay.push_back(quad({10, 100, 40, 40}, Color::yellow(), 1));  // listed first, drawn last
    frame.overlay.push_back(quad({30, 100, 40, 40}, Color::cyan(), 0));
    frame.overlay.push_back(quad({250, 10, 1, 50}, Color::white()));
    OverlayQuad letter = quad({100, 100, g.x1 - g.x0, g.y1 - g.y0}, Color::magenta());
    letter.atlas = &atlas;
    // Overlay y grows upwards while the atlas rows of a glyph grow downwards. The rectangle
    // therefore starts at v1, the glyph's bottom, and has a negative height that leads back to v0
    // at its top; otherwise the letter would be upside down.
    letter.uv = {g.u0 / aw, g.v1 / ah, (g.u1 - g.u0) / aw, (g.v0 - g.v1) / ah};
    frame.overlay.push_back(letter);

    const Image image = Draw();
    EXPECT_EQ(at(image, 30, 30), (Color32{255, 0, 0, 255}));
    // The red quad covers columns 10 to 59, so 70 lies just past it.
    EXPECT_EQ(at(image, 70, 30), (Color32{0, 0, 0, 255}));
    // Two texels stretched over 40 pixels: columns 100 to 119 are blue and 120 to 139 green.
    EXPECT_EQ(at(image, 105, 20), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(at(image, 135, 20), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(at(image, 170, 40), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(at(image, 200, 40), (Color32{0, 0, 0, 255})) << "outside the clip rect";
    // Yellow spans columns 10 to 49 and cyan 30 to 69. Column 40 is in the overlap and 60 belongs
    // to cyan alone.
    EXPECT_EQ(at(image, 40, 120), (Color32{255, 255, 0, 255})) << "higher sort order on top";
    EXPECT_EQ(at(image, 60, 120), (Color32{0, 255, 255, 255}));
    EXPECT_EQ(at(image, 250, 30), (Color32{255, 255, 255, 255}));
    // Drawn into the half-resolution scene, a line this thin could not end between columns 250 and
    // 251.
    EXPECT_EQ(at(image, 251, 30), (Color32{0, 0, 0, 255})) << "one window pixel wide at quality 0";
    // The letter O: ink on its ring, none in its middle, in the quad's colour.
    const int w = int(g.x1 - g.x0), h = int(g.y1 - g.y0);
    int ink = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Color32 c = at(image, 100 + x, 100 + y);
            // Counts magenta pixels: red and blue high, green low. The comparison adds 1 or 0.
            ink += c.r > 128 && c.b > 128 && c.g < 64;
        }
    // The lower limit rejects a missing letter and the upper one a solid rectangle, which is what
    // ignoring the atlas would give.
    EXPECT_GT(ink, w * h / 8);
    EXPECT_LT(ink, w * h * 3 / 4);
    EXPECT_EQ(at(image, 100 + w / 2, 100 + h / 2), (Color32{0, 0, 0, 255}));
}

}  // namespace
}  // namespace engine
