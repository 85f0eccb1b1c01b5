#pragma once
// Reads the bound read framebuffer into an image with the top row first.

#include "engine/render/Image.h"

namespace engine::detail {

Image ReadBoundFramebuffer(int width, int height);

}  // namespace engine::detail
