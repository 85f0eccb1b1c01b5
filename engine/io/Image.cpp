/*
 * Decodes compressed image bytes with stb_image in two passes: the header is read first to check
 * the size, and only then are the pixels decoded. `out` is written only on success.
 */
#include "engine/io/Image.h"

#include <stb_image.h>

#include <fmt/format.h>
#include <climits>
#include <cstring>

namespace engine {

bool DecodeImage(std::span<const uint8_t> bytes, Image& out, std::string& error) {
    if (bytes.empty()) {
        error = "no image data";
        return false;
    }
    // stb_image takes the length as an int.
    if (bytes.size() > size_t(INT_MAX)) {
        error = "image data too large";
        return false;
    }
    const int size = int(bytes.size());
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(bytes.data(), size, &w, &h, &channels)) {
        error = fmt::format("not a readable image ({})", stbi_failure_reason());
        return false;
    }
    // Checked before decoding allocates anything: the largest accepted picture, 8192 x 8192, needs
    // 256 MiB as RGBA.
    if (w <= 0 || h <= 0 || w > kMaxImageSide || h > kMaxImageSide) {
        error = fmt::format("image size {}x{} is outside 1..{}", w, h, kMaxImageSide);
        return false;
    }
    // The final 4 asks for RGBA whatever the source holds; `channels` still receives the file's
    // own count.
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), size, &w, &h, &channels, 4);
    if (!pixels) {
        error = fmt::format("image could not be decoded ({})", stbi_failure_reason());
        return false;
    }
    out.width = w;
    out.height = h;
    out.rgba.assign(pixels, pixels + size_t(w) * size_t(h) * 4);
    stbi_image_free(pixels);
    return true;
}

}  // namespace engine
