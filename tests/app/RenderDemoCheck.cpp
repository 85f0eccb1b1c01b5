// Checks a screenshot of the RenderDemo scene (1280 x 720, frame 30) at probe regions: the red cube's two
// visible side faces differ in brightness, the green sprite and the magenta particles are there, and the
// two labels on the black board are the text they should be. A label is compared, as an ink mask resized
// to the label's bounding box, with masks laid out by our own text stack: the Russian one with the shaped
// string, the Arabic one with the shaped right-to-left string and with two wrong renderings (letters in
// their isolated forms placed left to right, and right to left), which it must match clearly worse.
// Usage: render_demo_check screenshot.png; prints what it measured, exits 1 on the first failed check.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace {

using engine::Color32;
using engine::Image;

constexpr const char* kRussian = "Привет, мир";
constexpr const char* kArabic = "مرحبا بالعالم";

struct Box {
    int x0, y0, x1, y1;  // pixels, top-left origin, x1 and y1 exclusive
};

// Where things are in the demo scene's screenshot.
constexpr Box kCubeLeftFace{325, 350, 370, 450};
constexpr Box kCubeRightFace{400, 350, 490, 440};
constexpr Box kSpriteArea{900, 120, 1120, 330};
constexpr Box kParticleArea{170, 130, 370, 310};
constexpr Box kLabelBoard{385, 84, 895, 212};

struct Mask {
    int width = 0, height = 0;
    std::vector<bool> ink;
    bool at(int x, int y) const { return ink[static_cast<std::size_t>(y) * width + x]; }
};

int failures = 0;

void Check(bool ok, const std::string& what) {
    std::printf("%s %s\n", ok ? "ok  " : "FAIL", what.c_str());
    if (!ok) ++failures;
}

int Count(const Image& image, Box box, const std::function<bool(Color32)>& test) {
    int n = 0;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x)
            n += test(image.GetPixel(x, y)) ? 1 : 0;
    return n;
}

// Mean brightness of the pixels in `box` that are clearly red; -1 when too few are.
double RedFaceBrightness(const Image& image, Box box) {
    double sum = 0;
    int n = 0;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) {
            const Color32 c = image.GetPixel(x, y);
            if (c.r > 40 && c.r > 3 * c.g && c.r > 3 * c.b) {
                sum += c.r;
                ++n;
            }
        }
    const int area = (box.x1 - box.x0) * (box.y1 - box.y0);
    return n * 10 >= area * 9 ? sum / n : -1;
}

// The pixels of `box` passing `test`, cropped to their bounding box.
Mask InkOf(const Image& image, Box box, const std::function<bool(Color32)>& test) {
    int x0 = box.x1, y0 = box.y1, x1 = box.x0 - 1, y1 = box.y0 - 1;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x)
            if (test(image.GetPixel(x, y))) {
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
    Mask m;
    if (x1 < x0) return m;
    m.width = x1 - x0 + 1;
    m.height = y1 - y0 + 1;
    m.ink.resize(static_cast<std::size_t>(m.width) * m.height);
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x)
            m.ink[static_cast<std::size_t>(y) * m.width + x] = test(image.GetPixel(x0 + x, y0 + y));
    return m;
}

// Glyph runs drawn into a coverage canvas, each run at a pen offset; the result is cropped to its ink.
class Canvas {
  public:
    Canvas() : pixels_(static_cast<std::size_t>(kW) * kH, false) {}
    void Draw(const engine::TextLayoutResult& layout, const engine::GlyphAtlas& atlas, float penX) {
        const float baseline = layout.lines.empty() ? 0.0f : layout.lines[0].baseline;
        for (const engine::GlyphQuad& q : layout.quads) {
            for (int y = int(q.y0); y < int(q.y1); ++y)
                for (int x = int(q.x0); x < int(q.x1); ++x) {
                    const int u = int(q.u0) + (x - int(q.x0)), v = int(q.v0) + (y - int(q.y0));
                    if (atlas.pixels()[static_cast<std::size_t>(v) * atlas.width() + u] < 128) continue;
                    const int cx = int(penX) + x + 20, cy = y - int(baseline) + kH / 2;
                    if (cx >= 0 && cx < kW && cy >= 0 && cy < kH)
                        pixels_[static_cast<std::size_t>(cy) * kW + cx] = true;
                }
        }
    }
    Mask Cropped() const {
        Image image;
        image.width = kW;
        image.height = kH;
        image.rgba.resize(static_cast<std::size_t>(kW) * kH * 4);
        for (std::size_t i = 0; i < pixels_.size(); ++i)
            image.rgba[i * 4] = pixels_[i] ? 255 : 0;
        return InkOf(image, {0, 0, kW, kH}, [](Color32 c) { return c.r > 0; });
    }

  private:
    static constexpr int kW = 2400, kH = 200;
    std::vector<bool> pixels_;
};

// Intersection over union of `seen` and `expected` resized onto it.
double Match(const Mask& seen, const Mask& expected) {
    if (seen.width == 0 || expected.width == 0) return 0;
    int both = 0, either = 0;
    for (int y = 0; y < seen.height; ++y)
        for (int x = 0; x < seen.width; ++x) {
            const bool a = seen.at(x, y);
            const bool b = expected.at(x * expected.width / seen.width, y * expected.height / seen.height);
            both += a && b;
            either += a || b;
        }
    return either ? double(both) / either : 0;
}

engine::TextStyle Style() {
    engine::TextStyle style;
    style.fontSize = 48;
    return style;
}

Mask Shaped(const engine::Font& font, engine::GlyphAtlas& atlas, const char* text) {
    engine::TextLayoutResult layout;
    engine::TextLayout::Layout(font, &atlas, text, Style(), {}, layout);
    Canvas canvas;
    canvas.Draw(layout, atlas, 0);
    return canvas.Cropped();
}

// Each letter shaped on its own (its isolated form), placed in reading order left to right or right to left.
Mask Isolated(const engine::Font& font, engine::GlyphAtlas& atlas, const char* text, bool rightToLeft) {
    std::vector<std::string> letters;
    for (const char* p = text; *p;) {
        const int length = (*p & 0x80) == 0 ? 1 : (*p & 0xE0) == 0xC0 ? 2 : (*p & 0xF0) == 0xE0 ? 3 : 4;
        letters.emplace_back(p, static_cast<std::size_t>(length));
        p += length;
    }
    if (rightToLeft) std::reverse(letters.begin(), letters.end());
    Canvas canvas;
    float pen = 0;
    engine::TextLayoutResult layout;
    for (const std::string& letter : letters) {
        engine::TextLayout::Layout(font, &atlas, letter, Style(), {}, layout);
        canvas.Draw(layout, atlas, pen);
        pen += letter == " " ? Style().fontSize * 0.3f : layout.size.x;
    }
    return canvas.Cropped();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_demo_check screenshot.png\n");
        return 2;
    }
    std::string error;
    const Image image = Image::Load(argv[1], &error);
    if (image.empty()) {
        std::fprintf(stderr, "render_demo_check: %s\n", error.c_str());
        return 1;
    }
    Check(
        image.width == 1280 && image.height == 720,
        "screenshot is 1280x720 (" + std::to_string(image.width) + "x" + std::to_string(image.height) + ")");
    if (failures) return 1;

    const double left = RedFaceBrightness(image, kCubeLeftFace),
                 right = RedFaceBrightness(image, kCubeRightFace);
    Check(left > 0 && right > 0,
          "both cube faces are red (" + std::to_string(left) + ", " + std::to_string(right) + ")");
    Check(std::max(left, right) > 1.5 * std::min(left, right),
          "the sunlit cube face is brighter than the other");

    const int green = Count(image, kSpriteArea, [](Color32 c) { return c.g > 180 && c.r < 90 && c.b < 90; });
    Check(green > 3000, "sprite green pixels: " + std::to_string(green));
    const int magenta =
        Count(image, kParticleArea, [](Color32 c) { return c.r > 150 && c.g < 110 && c.b > 150; });
    Check(magenta > 1500, "particle magenta pixels: " + std::to_string(magenta));

    auto font = engine::Font::LoadDefault(&error);
    if (!font) {
        std::fprintf(stderr, "render_demo_check: %s\n", error.c_str());
        return 1;
    }
    engine::GlyphAtlas atlas;
    const Mask russian =
        InkOf(image, kLabelBoard, [](Color32 c) { return c.g > 128 && c.b > 128 && c.r < 100; });
    const double russianMatch = Match(russian, Shaped(*font, atlas, kRussian));
    Check(russianMatch > 0.5, "Russian label matches its Cyrillic layout: " + std::to_string(russianMatch));

    const Mask arabic =
        InkOf(image, kLabelBoard, [](Color32 c) { return c.r > 128 && c.g > 128 && c.b < 100; });
    const double joined = Match(arabic, Shaped(*font, atlas, kArabic));
    const double isolatedLtr = Match(arabic, Isolated(*font, atlas, kArabic, false));
    const double isolatedRtl = Match(arabic, Isolated(*font, atlas, kArabic, true));
    Check(joined > 0.5, "Arabic label matches its joined right-to-left layout: " + std::to_string(joined));
    Check(joined > isolatedLtr + 0.15,
          "and not isolated letters left to right: " + std::to_string(isolatedLtr));
    Check(joined > isolatedRtl + 0.1,
          "and not isolated letters right to left: " + std::to_string(isolatedRtl));
    return failures ? 1 : 0;
}
