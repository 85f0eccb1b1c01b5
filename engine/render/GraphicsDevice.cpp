/*
 * Reads the driver's names once at construction and takes size and pixels from the window on
 * demand, with the window's OpenGL context expected to be current.
 */
#include "engine/render/GraphicsDevice.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/render/Window.h"
#include "engine/render/detail/GlReadback.h"

namespace engine {

GraphicsDevice::GraphicsDevice(Window& window) : window_(window) {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // glGetString returns null on failure, and a std::string cannot be built from null.
    rendererName_ = renderer ? renderer : "";
    version_ = version ? version : "";
}

int GraphicsDevice::width() const {
    return window_.width();
}
int GraphicsDevice::height() const {
    return window_.height();
}

void GraphicsDevice::WaitForGpu() const {
    glFinish();
}

Image GraphicsDevice::ReadPixels() const {
    // Framebuffer 0 is the window's own, so an off-screen target left bound is not read instead.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    return detail::ReadBoundFramebuffer(width(), height());
}

bool GraphicsDevice::SaveScreenshot(const std::string& path, std::string* error) const {
    return ReadPixels().SavePng(path, error);
}

}  // namespace engine
