#pragma once
// A decoded picture in memory: 8-bit RGBA rows from the top down. The renderer turns it into a texture
// (Texture2D) on the main thread; decoding happens wherever the bytes are, usually a worker thread.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes

    bool empty() const { return width == 0 || height == 0; }
};

// Largest side we accept, so a hostile header cannot make us allocate gigabytes.
inline constexpr int kMaxImageSide = 8192;

// Decodes PNG, JPEG, BMP, TGA or GIF bytes into RGBA. On failure returns false and says why in `error`.
bool DecodeImage(std::span<const uint8_t> bytes, Image& out, std::string& error);

}  // namespace engine
