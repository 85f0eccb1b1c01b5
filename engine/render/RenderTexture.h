#pragma once
// An off-screen colour and depth target a camera can draw into. Only its size lives here; the renderer
// creates the GPU framebuffer on first use and resizes it when the size changes.

#include <algorithm>
#include <cstdint>

#include "engine/render/detail/ResourceId.h"

namespace engine {

class RenderTexture {
  public:
    RenderTexture(int width, int height) : width_(std::max(width, 1)), height_(std::max(height, 1)) {}

    int width() const { return width_; }
    int height() const { return height_; }
    void Resize(int width, int height) {
        width_ = std::max(width, 1);
        height_ = std::max(height, 1);
    }
    std::uint64_t id() const { return id_; }

  private:
    int width_, height_;
    std::uint64_t id_ = detail::NextResourceId();
};

}  // namespace engine
