#pragma once
// RGBA8 pixels on the CPU, rows from top to bottom: what screenshots and image files hold.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color32.h"

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, top row first

    bool empty() const { return width <= 0 || height <= 0; }
    // (0, 0) is the top-left pixel; out-of-range reads give transparent black.
    Color32 GetPixel(int x, int y) const;

    // Decodes PNG, JPEG, BMP or TGA (stb_image). Returns an empty image and logs on failure.
    static Image Load(const std::string& path, std::string* error = nullptr);
    static Image Decode(std::span<const std::uint8_t> bytes, const std::string& sourceName,
                        std::string* error = nullptr);
    // Writes a PNG (stb_image_write); false and logged on failure.
    bool SavePng(const std::string& path, std::string* error = nullptr) const;
};

}  // namespace engine
