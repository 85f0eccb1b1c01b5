#pragma once
// A camera's matrices and the conversions between world, viewport and screen. Screen points are in pixels
// with the origin at the bottom-left of the screen; viewport points run 0..1 over the camera's rect. z of a
// screen or viewport point is the distance in front of the camera along its view axis.

#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderFrame.h"

namespace engine {

Matrix4x4 CameraViewMatrix(const RenderCamera& camera);
Matrix4x4 CameraProjectionMatrix(const RenderCamera& camera, float aspect);
// The camera's rect in pixels on a screen of `screenSize`.
Rect CameraPixelRect(const RenderCamera& camera, Vector2 screenSize);

Vector3 WorldToViewportPoint(const RenderCamera& camera, Vector2 screenSize, Vector3 world);
Vector3 WorldToScreenPoint(const RenderCamera& camera, Vector2 screenSize, Vector3 world);
Vector3 ScreenToWorldPoint(const RenderCamera& camera, Vector2 screenSize, Vector3 screen);
// The ray from the camera through a screen point, starting on the near plane.
Ray ScreenPointToRay(const RenderCamera& camera, Vector2 screenSize, Vector2 screenPoint);

}  // namespace engine
