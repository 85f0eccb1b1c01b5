/*
 * Reads RGBA bytes from the lower-left corner of the bound framebuffer and reverses their rows in
 * place; an empty size gives an empty image.
 */
#include "engine/render/detail/GlReadback.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace engine::detail {

Image ReadBoundFramebuffer(int width, int height) {
    Image image;
    if (width <= 0 || height <= 0) return image;
    image.width = width;
    image.height = height;
    image.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    // Row padding would overrun the buffer, which has exactly width * 4 bytes per row.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // GL returns the bottom row first.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    // Height 5 swaps rows 0 and 4, then 1 and 3; row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(image.rgba.begin() + static_cast<std::ptrdiff_t>(y * row),
                         image.rgba.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                         image.rgba.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * row));
    }
    return image;
}

}  // namespace engine::detail
