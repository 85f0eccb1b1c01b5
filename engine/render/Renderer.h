#pragma once
// The forward renderer: draws a RenderFrame (cameras in depth order, opaque then transparent meshes, sky,
// sprites, particles, lines, world text, debug spheres, depth of field) into an internal framebuffer sized
// by the quality level's resolution scale, then scales it onto the window's back buffer and draws the
// screen-space overlay (the UI layer) over it at the window's full resolution.
// GPU copies of meshes, textures and glyph atlases are made on first draw and refreshed when their
// version changes; copies unused for a few seconds are released.

#include <memory>

#include "engine/render/Image.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderFrame.h"

namespace engine {

class GraphicsDevice;

namespace detail {
class RendererImpl;
}

struct RenderStats {
    int cameras = 0;
    int drawCalls = 0;
    int triangles = 0;
};

class Renderer {
  public:
    explicit Renderer(GraphicsDevice& device);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void SetQualityLevel(int level);  // clamped to 0..5
    int qualityLevel() const;
    const QualityLevel& quality() const { return QualitySettings::Level(qualityLevel()); }
    // The internal framebuffer size for the window's current size.
    int internalWidth() const;
    int internalHeight() const;

    // Draws the frame to the window's back buffer; the caller swaps.
    void Render(const RenderFrame& frame);
    const RenderStats& stats() const;

    // The last frame drawn into a camera's render texture, top row first.
    Image ReadPixels(const RenderTexture& texture);

  private:
    std::unique_ptr<detail::RendererImpl> impl_;
};

}  // namespace engine
