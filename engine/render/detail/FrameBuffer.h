#pragma once
// An off-screen colour texture with an optional depth texture, resized on demand.

#include <epoxy/gl.h>

namespace engine::detail {

class FrameBuffer {
  public:
    FrameBuffer() = default;
    ~FrameBuffer() { Release(); }
    FrameBuffer(const FrameBuffer&) = delete;
    FrameBuffer& operator=(const FrameBuffer&) = delete;

    // Recreates the attachments if the size changed. `depth` adds a sampleable depth texture; a second
    // framebuffer object holding the colour texture alone lets passes read depth while writing colour.
    void Ensure(int width, int height, bool depth);
    void Release();

    GLuint fbo() const { return fbo_; }
    GLuint colorOnlyFbo() const { return colorOnlyFbo_; }
    GLuint color() const { return color_; }
    GLuint depth() const { return depth_; }
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    GLuint fbo_ = 0, colorOnlyFbo_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
    bool hasDepth_ = false;
};

}  // namespace engine::detail
