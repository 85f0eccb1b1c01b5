#pragma once
// A 2D RGBA8 texture held on the CPU and uploaded by the renderer when first drawn or after `Apply()`.
// Pixel (0, 0) is the bottom-left corner, matching texture coordinates (v grows upwards).

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"

namespace engine {

struct Image;

enum class TextureFilter { Point, Bilinear, Trilinear };
enum class TextureWrap { Repeat, Clamp };

class Texture2D {
  public:
    Texture2D(int width, int height);

    // From an image file (PNG, JPEG, ...); null and logged when it cannot be read.
    static std::shared_ptr<Texture2D> Load(const std::string& path, std::string* error = nullptr);
    static std::shared_ptr<Texture2D> FromImage(const Image& image);
    // Raw RGBA8 pixels, bottom row first; null and logged if the size does not match.
    static std::shared_ptr<Texture2D> FromPixels(int width, int height, std::span<const std::uint8_t> rgba);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    void Fill(Color32 color);
    // Marks pixel changes for upload.
    void Apply() { ++version_; }

    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Repeat;
    std::string name;

    std::uint64_t id() const { return id_; }
    // Changes with Apply(); filter and wrap are read at every draw.
    std::uint64_t version() const { return version_; }

  private:
    int width_, height_;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t id_;
    std::uint64_t version_ = 1;
};

}  // namespace engine
