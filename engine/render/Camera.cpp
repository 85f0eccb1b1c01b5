/*
 * Keeps enabled cameras in the render scene's shared list and converts points between world,
 * viewport and screen space. OnEnable and OnDisable move a camera in and out of that list through
 * listSlot_, and the static lookups read it. The conversions take a fresh ToRenderCamera snapshot
 * and the current target size and hand both to the free functions of the engine namespace, so they
 * follow changes to the transform, fields or target at the next call.
 */
#include "engine/render/Camera.h"

#include "engine/core/Transform.h"
#include "engine/render/CameraMath.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/detail/RenderScene.h"

namespace engine {

ENGINE_DEFINE_ENUM(CameraClearFlags, "CameraClearFlags",
                   {{"Skybox", 0}, {"SolidColor", 1}, {"DepthOnly", 2}, {"Nothing", 3}})

ENGINE_REGISTER(Camera, "Camera") {
    // targetTexture is not registered here, so code that works from this field list does not see
    // it.
    r.Field("fieldOfView", &Camera::fieldOfView);
    r.Field("nearClipPlane", &Camera::nearClipPlane);
    r.Field("farClipPlane", &Camera::farClipPlane);
    r.Field("orthographic", &Camera::orthographic);
    r.Field("orthographicSize", &Camera::orthographicSize);
    r.Field("depth", &Camera::depth);
    r.Field("clearFlags", &Camera::clearFlags);
    r.Field("backgroundColor", &Camera::backgroundColor);
    r.Field("cullingMask", &Camera::cullingMask);
    r.Field("rect", &Camera::rect);
    r.Field("allowPostProcessing", &Camera::allowPostProcessing);
}

namespace {

// The size of what the camera draws into: its target texture, else the screen.
Vector2 TargetSize(const Camera& camera) {
    if (camera.targetTexture)
        return {float(camera.targetTexture->width()), float(camera.targetTexture->height())};
    return {float(Screen::width()), float(Screen::height())};
}

}  // namespace

Camera::~Camera() {
    // The list hands out plain Camera pointers, so an entry left behind would dangle once the
    // camera is gone.
    detail::RenderScene::Get().cameras.Remove(listSlot_);
}

void Camera::OnEnable() {
    detail::RenderScene::Get().cameras.Add(*this, listSlot_);
}

void Camera::OnDisable() {
    detail::RenderScene::Get().cameras.Remove(listSlot_);
}

Camera* Camera::main() {
    const auto& cameras = detail::RenderScene::Get().cameras;
    // With several tagged cameras the first in list order wins. Disabled cameras have left the
    // list and are not found.
    for (std::size_t i = 0; i < cameras.size(); ++i)
        if (cameras[i]->CompareTag("MainCamera")) return cameras[i];
    // Without a tagged camera the first listed one stands in, so callers get null only when the
    // list is empty.
    return cameras.empty() ? nullptr : cameras[0];
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    // The pointers go into a separate vector, so enabling or disabling cameras while walking it
    // does not disturb the loop. They do not own the cameras.
    detail::RenderScene::Get().cameras.ForEach([&](Camera& c) { out.push_back(&c); });
    return out;
}

int Camera::allCamerasCount() {
    return static_cast<int>(detail::RenderScene::Get().cameras.size());
}

RenderCamera Camera::ToRenderCamera() const {
    RenderCamera c;
    const Transform* t = transform();
    c.position = t->position();
    c.rotation = t->rotation();
    c.fieldOfView = fieldOfView;
    c.nearClip = nearClipPlane;
    c.farClip = farClipPlane;
    c.orthographic = orthographic;
    c.orthographicSize = orthographicSize;
    c.viewport = rect;
    c.depth = depth;
    c.clearFlags = clearFlags;
    c.backgroundColor = backgroundColor;
    c.cullingMask = cullingMask.value;
    c.target = targetTexture.get();
    c.postProcessing = allowPostProcessing;
    return c;
}

Rect Camera::pixelRect() const {
    return CameraPixelRect(ToRenderCamera(), TargetSize(*this));
}

int Camera::pixelWidth() const {
    // Adding a half before the cast rounds to the nearest pixel: 639.6 gives 640, where the cast
    // alone would give 639.
    return static_cast<int>(pixelRect().width + 0.5f);
}

int Camera::pixelHeight() const {
    return static_cast<int>(pixelRect().height + 0.5f);
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    // A rect without height yields 1, which avoids dividing by zero.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    // The engine:: prefix is needed because the member of the same name hides the free function.
    return engine::WorldToScreenPoint(ToRenderCamera(), TargetSize(*this), world);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    return engine::WorldToViewportPoint(ToRenderCamera(), TargetSize(*this), world);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return engine::ScreenToWorldPoint(ToRenderCamera(), TargetSize(*this), screen);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Rect r = pixelRect();
    // Viewport coordinates are fractions of the pixel rect: with r.x 960 and width 960, 0.5
    // becomes 1440. z passes through unscaled.
    return ScreenToWorldPoint({r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z});
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    // Only x and y are used; z is dropped.
    return engine::ScreenPointToRay(ToRenderCamera(), TargetSize(*this), {screen.x, screen.y});
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    const Rect r = pixelRect();
    return ScreenPointToRay({r.x + viewport.x * r.width, r.y + viewport.y * r.height, 0.0f});
}

}  // namespace engine
