#pragma once
// Everything one frame draws, filled by the scene's components (cameras, lights, mesh, sprite, line,
// particle and text renderers, and the UI canvases' screen-space overlay) and handed to Renderer::Render.
// Items point at resources the components own; the frame is cleared and refilled every frame, keeping its
// storage, so filling it allocates nothing once the scene has settled.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Particle.h"

namespace engine {

class GlyphAtlas;
class Material;
class Mesh;
class RenderTexture;
class Texture2D;
struct TextLayoutResult;

enum class CameraClearFlags { Skybox, SolidColor, DepthOnly, Nothing };

struct RenderCamera {
    Vector3 position;
    Quaternion rotation;        // the camera looks along rotation * forward (+z)
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;          // half the view height in metres
    Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};  // normalised, origin bottom-left
    float depth = 0.0f;                     // cameras draw in ascending depth
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    std::uint32_t cullingMask = 0xFFFFFFFFu;  // bit n set: draws items on layer n
    RenderTexture* target = nullptr;          // null: the screen
    bool postProcessing = true;               // the frame's post effects apply to this camera
};

struct DrawItem {
    const Mesh* mesh = nullptr;
    // One material per submesh; a submesh past the end uses the last material.
    std::span<const std::shared_ptr<Material>> materials;
    Matrix4x4 localToWorld = Matrix4x4::identity();
    int layer = 0;  // 0..31
};

enum class LightType { Directional, Point };

struct RenderLight {
    LightType type = LightType::Directional;
    Vector3 position;
    Vector3 direction = Vector3::forward();  // the way the light shines (directional)
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;  // point lights fade to nothing at this distance
};

struct RenderEnvironment {
    Color ambientColor{0.5f, 0.5f, 0.5f, 1.0f};
    float ambientIntensity = 1.0f;
    Color skyColor{0.35f, 0.55f, 0.85f, 1.0f};
    Color horizonColor{0.75f, 0.82f, 0.9f, 1.0f};
    Color groundColor{0.35f, 0.33f, 0.3f, 1.0f};
};

struct SpriteItem {
    const Texture2D* texture = nullptr;  // null: plain colour
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    Matrix4x4 localToWorld = Matrix4x4::identity();  // a fixed sprite lies in local x-y, facing -z
    Vector2 size{1.0f, 1.0f};                        // metres
    Vector2 pivot{0.5f, 0.5f};
    Color color = Color::white();
    bool faceCamera = false;  // billboard: always turned to the camera, keeping only the position
    int layer = 0;
    int sortingOrder = 0;  // higher draws on top among sprites at any distance
};

struct LineItem {
    std::span<const Vector3> points;
    bool useWorldSpace = true;  // false: points are local to localToWorld
    Matrix4x4 localToWorld = Matrix4x4::identity();
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    const Texture2D* texture = nullptr;
    Vector2 textureScale{1.0f, 1.0f};  // u runs 0..1 along the line, times scale, plus offset
    Vector2 textureOffset;
    bool loop = false;
    int layer = 0;
};

struct ParticleItem {
    std::span<const Particle> particles;
    const Texture2D* texture = nullptr;  // null: a soft round dot
    bool additive = false;
    int layer = 0;
};

struct TextItem {
    const TextLayoutResult* layout = nullptr;
    const GlyphAtlas* atlas = nullptr;
    Matrix4x4 localToWorld = Matrix4x4::identity();  // text lies in local x-y, readable from -z
    float pixelsPerUnit = 100.0f;                    // layout pixels per metre
    Vector2 pivot{0.5f, 0.5f};                       // fraction of the layout's size placed at the origin
    bool faceCamera = false;
    Color tint = Color::white();
    int layer = 0;
};

struct WireSphere {
    Vector3 center;
    float radius = 0.5f;
    Color color = Color::white();
};

// The post-processing volume's depth of field.
struct DepthOfFieldSettings {
    bool enabled = false;
    float focusDistance = 10.0f;  // metres
    float aperture = 5.6f;        // f-number: smaller blurs more
    float focalLength = 50.0f;    // millimetres: longer blurs more
};

// One textured quad of the screen-space overlay: the UI canvas layer, drawn after every camera, straight
// onto the window at its full resolution (the quality level's resolution scale does not apply) with alpha
// blending and no depth test. Positions are pixels from the bottom-left corner of the screen, like screen
// points. Quads draw in ascending `sortOrder`, and in list order within one order.
//   - `atlas` set: the quad shows glyph coverage from the atlas, in `color`. Atlas texture coordinates are
//     texels divided by the atlas size with v growing down through the atlas rows, so a GlyphQuad's box
//     is uv {u0 / w, v1 / h, (u1 - u0) / w, (v0 - v1) / h} (a negative height flips).
//   - else `texture` set: the texture times `color`; v grows upwards (pixel (0, 0) is bottom-left).
//   - neither: a plain `color` rectangle.
// `uv` maps onto `rect`: (uv.xMin, uv.yMin) at the rect's bottom-left corner, (uv.xMax, uv.yMax) at its
// top-right. `rotation` turns the quad counter-clockwise, in degrees, about `pivot` (a fraction of the
// rect). Pixels outside `clip` are not drawn; a clip with no area clips nothing.
struct OverlayQuad {
    const Texture2D* texture = nullptr;
    const GlyphAtlas* atlas = nullptr;
    Rect rect;
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    Color color = Color::white();
    float rotation = 0.0f;
    Vector2 pivot{0.5f, 0.5f};
    Rect clip;
    int sortOrder = 0;
};

struct RenderFrame {
    std::vector<RenderCamera> cameras;
    std::vector<DrawItem> draws;
    std::vector<RenderLight> lights;
    RenderEnvironment environment;
    std::vector<SpriteItem> sprites;
    std::vector<LineItem> lines;
    std::vector<ParticleItem> particles;
    std::vector<TextItem> texts;
    std::vector<WireSphere> wireSpheres;
    DepthOfFieldSettings depthOfField;
    std::vector<OverlayQuad> overlay;  // screen space, after all cameras

    void Clear() {
        cameras.clear();
        draws.clear();
        lights.clear();
        sprites.clear();
        lines.clear();
        particles.clear();
        texts.clear();
        wireSpheres.clear();
        overlay.clear();
    }
};

}  // namespace engine
