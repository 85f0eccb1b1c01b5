/*
 * Turns image files into RGBA8 pixels and pixels back into PNG files. Load reads the whole file
 * into memory and passes it to Decode, which also serves callers that already hold the bytes.
 * Failures found here go through Fail, which logs them and fills the caller's error string if
 * there is one.
 */
#include "engine/render/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "engine/log/Debug.h"

namespace engine {

namespace {

// The string is left alone on success, so callers test the returned image or bool, not the string.
Image Fail(const std::string& message, std::string* error) {
    Debug::LogError(message);
    if (error) *error = message;
    return {};
}

}  // namespace

Color32 Image::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    // Four bytes a pixel, row by row: pixel (1, 2) of an image 4 wide starts at byte (2 * 4 + 1) *
    // 4 = 36.
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

Image Image::Load(const std::string& path, std::string* error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return Fail("image '" + path + "': cannot open the file", error);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return Decode(bytes, path, error);
}

Image Image::Decode(std::span<const std::uint8_t> bytes, const std::string& sourceName, std::string* error) {
    if (bytes.empty()) return Fail("image '" + sourceName + "': the file is empty", error);
    int w = 0, h = 0, channels = 0;
    // The final 4 asks stb_image for RGBA whatever the file holds, which the size in the assign
    // below relies on. The deleter frees the buffer on every way out.
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4),
        stbi_image_free);
    if (!pixels) {
        return Fail(
            "image '" + sourceName + "': not a readable PNG/JPEG/BMP/TGA (" + stbi_failure_reason() + ")",
            error);
    }
    Image image;
    image.width = w;
    image.height = h;
    image.rgba.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(w) * h * 4);
    return image;
}

bool Image::SavePng(const std::string& path, std::string* error) const {
    if (empty()) {
        Fail("screenshot '" + path + "': the image is empty", error);
        return false;
    }
    if (stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) == 0) {
        Fail("screenshot '" + path + "': could not write the PNG file", error);
        return false;
    }
    return true;
}

}  // namespace engine
