/*
 * Keeps one colour texture, an optional depth texture and two framebuffer objects that share the
 * colour texture. Ensure does nothing while size and depth use are unchanged, and otherwise
 * releases everything and builds it again, so texture and framebuffer names read earlier go stale.
 * A GL context must be current for Ensure, for Release and for the destructor when there is
 * something to free.
 */
#include "engine/render/detail/FrameBuffer.h"

#include "engine/log/Debug.h"

namespace engine::detail {

void FrameBuffer::Release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (colorOnlyFbo_) glDeleteFramebuffers(1, &colorOnlyFbo_);
    if (color_) glDeleteTextures(1, &color_);
    if (depth_) glDeleteTextures(1, &depth_);
    // Zeroing the names makes a second Release harmless and forces the next Ensure to rebuild,
    // whatever hasDepth_ still says.
    fbo_ = colorOnlyFbo_ = color_ = depth_ = 0;
    width_ = height_ = 0;
}

void FrameBuffer::Ensure(int width, int height, bool depth) {
    if (fbo_ && width == width_ && height == height_ && depth == hasDepth_) return;
    Release();
    width_ = width;
    height_ = height;
    hasDepth_ = depth;

    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    if (depth) {
        glGenTextures(1, &depth_);
        glBindTexture(GL_TEXTURE_2D, depth_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, width, height, 0, GL_DEPTH_COMPONENT, GL_FLOAT,
                     nullptr);
        // Blending depths across an edge would give a depth that lies on neither surface.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Debug::LogError("renderer: {}x{} framebuffer is incomplete", width, height);

    // GL leaves the result undefined when a pass samples a texture attached to the framebuffer it
    // draws to, hence this one without depth.
    glGenFramebuffers(1, &colorOnlyFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, colorOnlyFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine::detail
