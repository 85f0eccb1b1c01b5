/*
 * Keeps RGBA pixels in one byte array, four bytes each, bottom row first, filled from a file, a
 * decoded image, raw bytes or single writes. Load goes through FromImage, which turns the rows
 * over. SetPixel and Fill change just the CPU copy and leave version_ alone, so Apply() has to
 * follow a batch of writes.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "engine/render/Image.h"
#include "engine/render/detail/ResourceId.h"

namespace engine {

// A size below 1 becomes 1, and the fill value of 255 makes a new texture opaque white. The pixel
// count uses the clamped members, which are declared, and so initialised, before pixels_.
Texture2D::Texture2D(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * height_ * 4, 255),
      id_(detail::NextResourceId()) {}

std::shared_ptr<Texture2D> Texture2D::Load(const std::string& path, std::string* error) {
    const Image image = Image::Load(path, error);
    if (image.empty()) return nullptr;
    auto texture = FromImage(image);
    texture->name = path;
    return texture;
}

std::shared_ptr<Texture2D> Texture2D::FromImage(const Image& image) {
    auto texture = std::make_shared<Texture2D>(image.width, image.height);
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    for (int y = 0; y < image.height; ++y) {
        // Image rows run top first, so they are copied in reverse: with a height of 3, texture row
        // 0 comes from image row 2.
        std::copy_n(image.rgba.data() + static_cast<std::size_t>(image.height - 1 - y) * row, row,
                    texture->pixels_.data() + static_cast<std::size_t>(y) * row);
    }
    return texture;
}

std::shared_ptr<Texture2D> Texture2D::FromPixels(int width, int height, std::span<const std::uint8_t> rgba) {
    // The exact size match keeps the copy below within pixels_; a 2 x 2 image needs 16 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        Debug::LogError("texture: {} bytes of pixels do not make a {}x{} RGBA image", rgba.size(), width,
                        height);
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(width, height);
    std::copy(rgba.begin(), rgba.end(), texture->pixels_.begin());
    return texture;
}

Color32 Texture2D::GetPixel(int x, int y) const {
    // Reads outside the texture return the nearest edge pixel, while SetPixel drops writes outside
    // it.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    // In a texture 4 pixels wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
}

void Texture2D::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 4;
    pixels_[i] = c.r;
    pixels_[i + 1] = c.g;
    pixels_[i + 2] = c.b;
    pixels_[i + 3] = c.a;
}

void Texture2D::Fill(Color32 c) {
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = c.r;
        pixels_[i + 1] = c.g;
        pixels_[i + 2] = c.b;
        pixels_[i + 3] = c.a;
    }
}

}  // namespace engine
