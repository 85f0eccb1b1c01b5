/*
 * Converts points between world, view, viewport and pixel space from a camera description and a
 * screen size, keeping no state. The forward path runs through the view matrix, the projection and
 * the pixel rect, and ScreenToWorldPoint solves the same projection backwards. Both directions
 * take matrix, rect and aspect from the same helpers, so a clamp changed there affects both alike.
 */
#include "engine/render/CameraMath.h"

#include <algorithm>

namespace engine {

// The inverse of the camera's pose; the translation is rightmost, so it applies first. An
// unrotated camera at z = -10 puts the world origin at view depth 10.
Matrix4x4 CameraViewMatrix(const RenderCamera& camera) {
    return Matrix4x4::Rotate(Quaternion::Inverse(camera.rotation)) * Matrix4x4::Translate(-camera.position);
}

Matrix4x4 CameraProjectionMatrix(const RenderCamera& camera, float aspect) {
    // The clamps keep the planes apart and the divisions finite: near 0 and far 0 become 0.0001
    // and 0.0011.
    aspect = std::max(aspect, 1e-4f);
    const float nearClip = std::max(camera.nearClip, 1e-4f);
    const float farClip = std::max(camera.farClip, nearClip + 1e-3f);
    if (camera.orthographic) {
        const float h = camera.orthographicSize;
        return Matrix4x4::Ortho(-h * aspect, h * aspect, -h, h, nearClip, farClip);
    }
    return Matrix4x4::Perspective(std::clamp(camera.fieldOfView, 0.01f, 179.0f), aspect, nearClip, farClip);
}

Rect CameraPixelRect(const RenderCamera& camera, Vector2 screenSize) {
    // Edges are clamped, not the size, so an overhanging rect is cut: x from -0.25 to 0.5 on 800
    // pixels gives 0..400.
    const float x0 = std::clamp(camera.viewport.xMin(), 0.0f, 1.0f) * screenSize.x;
    const float y0 = std::clamp(camera.viewport.yMin(), 0.0f, 1.0f) * screenSize.y;
    const float x1 = std::clamp(camera.viewport.xMax(), 0.0f, 1.0f) * screenSize.x;
    const float y1 = std::clamp(camera.viewport.yMax(), 0.0f, 1.0f) * screenSize.y;
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

namespace {

float Aspect(const RenderCamera& camera, Vector2 screenSize) {
    const Rect r = CameraPixelRect(camera, screenSize);
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

}  // namespace

Vector3 WorldToViewportPoint(const RenderCamera& camera, Vector2 screenSize, Vector3 world) {
    const Vector3 view = CameraViewMatrix(camera).MultiplyPoint3x4(world);
    const Vector4 clip =
        CameraProjectionMatrix(camera, Aspect(camera, screenSize)) * Vector4{view.x, view.y, view.z, 1};
    // A perspective point level with the camera has w near 0, and dividing by that would give
    // infinities.
    const float w = std::abs(clip.w) < 1e-6f ? 1e-6f : clip.w;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

Vector3 WorldToScreenPoint(const RenderCamera& camera, Vector2 screenSize, Vector3 world) {
    const Vector3 v = WorldToViewportPoint(camera, screenSize, world);
    const Rect r = CameraPixelRect(camera, screenSize);
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 ScreenToWorldPoint(const RenderCamera& camera, Vector2 screenSize, Vector3 screen) {
    const Rect r = CameraPixelRect(camera, screenSize);
    const float nx = r.width > 0 ? (screen.x - r.x) / r.width * 2.0f - 1.0f : 0.0f;
    const float ny = r.height > 0 ? (screen.y - r.y) / r.height * 2.0f - 1.0f : 0.0f;
    const Matrix4x4 projection = CameraProjectionMatrix(camera, Aspect(camera, screenSize));
    // Undo the projection of x and y at view depth z: x_ndc = (P00 x + P02 z) / w, w = P32 z + P33.
    const float z = screen.z;
    const float w = projection(3, 2) * z + projection(3, 3);
    const float vx = (nx * w - projection(0, 2) * z - projection(0, 3)) / projection(0, 0);
    // With orthographic size 5, w is 1 and P11 is 0.2, so ny = 0.5 gives vy = 2.5 at any depth.
    const float vy = (ny * w - projection(1, 2) * z - projection(1, 3)) / projection(1, 1);
    return camera.position + camera.rotation * Vector3{vx, vy, z};
}

Ray ScreenPointToRay(const RenderCamera& camera, Vector2 screenSize, Vector2 screenPoint) {
    // Unprojecting two points, rather than starting at the camera position, makes orthographic
    // rays parallel.
    const Vector3 nearPoint =
        ScreenToWorldPoint(camera, screenSize, {screenPoint.x, screenPoint.y, camera.nearClip});
    const Vector3 farPoint =
        ScreenToWorldPoint(camera, screenSize, {screenPoint.x, screenPoint.y, camera.farClip});
    return Ray(nearPoint, farPoint - nearPoint);
}

}  // namespace engine
