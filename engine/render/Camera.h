#pragma once
// A camera: draws the layers of its culling mask into its viewport rect of the screen (or into its target
// texture), in ascending depth among the enabled cameras, after clearing as its clear flags say.
// `Camera::main()` is the first enabled camera tagged "MainCamera", else the first enabled camera.
// Screen points are pixels from the bottom-left corner of the screen; viewport points run 0..1 over the
// camera's rect; z is the distance in front of the camera.

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/LayerMask.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderFrame.h"

namespace engine {

class RenderTexture;

ENGINE_DECLARE_ENUM(CameraClearFlags);

class Camera : public Behaviour {
    ENGINE_CLASS(Camera, Behaviour)

  public:
    ~Camera() override;

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height in metres
    float depth = 0.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    LayerMask cullingMask = LayerMask::Everything();
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};  // viewport, normalised, origin bottom-left
    bool allowPostProcessing = true;
    // Draws into this texture instead of the screen when set (code only).
    std::shared_ptr<RenderTexture> targetTexture;

    // The camera the game looks through (see above), or null.
    static Camera* main();
    // Every enabled camera, in the order they were enabled.
    static std::vector<Camera*> allCameras();
    static int allCamerasCount();

    // The camera's rect in pixels and its size.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;

    // The description the renderer draws from (current transform and settings).
    RenderCamera ToRenderCamera() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    int listSlot_ = -1;
};

}  // namespace engine
