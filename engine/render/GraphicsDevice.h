#pragma once
// The GPU behind a window: reads the drawn frame back (screenshots, tests) and names the driver.
// Create it once the window exists; the renderer draws through it.

#include <string>

#include "engine/render/Image.h"

namespace engine {

class Window;

class GraphicsDevice {
  public:
    explicit GraphicsDevice(Window& window);

    Window& window() const { return window_; }
    int width() const;
    int height() const;
    // "llvmpipe (LLVM ...)", "Mesa Intel ...", as the driver reports.
    const std::string& rendererName() const { return rendererName_; }
    const std::string& version() const { return version_; }

    // Blocks until the GPU has finished every command issued so far (benchmarks, frame timing).
    void WaitForGpu() const;

    // The window's back buffer as it is now (call after Renderer::Render and before SwapBuffers).
    Image ReadPixels() const;
    // ReadPixels written as a PNG; false and logged on failure.
    bool SaveScreenshot(const std::string& path, std::string* error = nullptr) const;

  private:
    Window& window_;
    std::string rendererName_;
    std::string version_;
};

}  // namespace engine
