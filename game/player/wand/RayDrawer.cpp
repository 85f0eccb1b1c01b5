/*
 * Rebuilds the line's points every frame between Draw and Clear. LateUpdate asks the controller's
 * wand whether it holds something and picks the arc or the straight ray, so the shape can change
 * without another Draw. Both shapes are worked out from world points turned into this object's
 * local space, and share the _inputPoints buffer.
 */
#include "game/player/wand/RayDrawer.h"

#include <algorithm>
#include <memory>
#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "game/player/wand/MagicWandController.h"

ENGINE_REGISTER(RayDrawer, "RayDrawer") {
    r.Field("_maxDistance", &RayDrawer::_maxDistance);
    r.Field("_raycaster", &RayDrawer::_raycaster);
    r.Field("_uvAnimationRate", &RayDrawer::_uvAnimationRate);
    r.Field("_arcResolution", &RayDrawer::_arcResolution);
    r.Field("_uvOffset", &RayDrawer::_uvOffset);
}

engine::LineRenderer* RayDrawer::Line() {
    if (!_line) _line = engine::Ref<engine::LineRenderer>(GetComponent<engine::LineRenderer>());
    return _line.get();
}

void RayDrawer::Awake() {
    // Two points are enough for the straight ray, and the line stays hidden until Draw.
    _inputPoints.resize(2);
    if (engine::LineRenderer* line = Line()) line->SetEnabled(false);
}

void RayDrawer::Draw(engine::Transform* origin) {
    _isActive = true;
    if (engine::LineRenderer* line = Line()) line->SetEnabled(true);
    _originTransform = engine::Ref<engine::Transform>(origin);
    MagicWand* wand = MagicWandController::Instance ? MagicWandController::Instance->Wand() : nullptr;
    // Something already held means an arc comes next, so the buffer and the line get their full
    // point count here. A grab therefore has to happen before Draw for this to apply.
    if (wand && wand->GrabbedObject()) {
        _inputPoints.resize(static_cast<size_t>(ArcPointCount()));
        if (engine::LineRenderer* line = Line()) line->SetPositionCount(ArcPointCount());
    }
}

void RayDrawer::Clear() {
    _isActive = false;
    if (engine::LineRenderer* line = Line()) line->SetEnabled(false);
    _originTransform.reset();
}

void RayDrawer::LateUpdate() {
    if (!_isActive) return;
    engine::LineRenderer* line = Line();
    if (!line) return;
    MagicWand* wand = MagicWandController::Instance ? MagicWandController::Instance->Wand() : nullptr;
    if (wand && wand->GrabbedObject())
        DrawArc(*line, wand->StartPoint(), wand->MidPoint(), wand->EndPoint());
    else
        DrawStraight(*line);
}

void RayDrawer::DrawStraight(engine::LineRenderer& line) {
    engine::Transform* self = transform();
    const engine::Ray ray = _raycaster ? _raycaster->ScreenCenterRay() : engine::Ray{};
    const engine::Vector3 end = ray.origin + ray.direction * _maxDistance;
    // The start falls back to this object's own position when Draw was given no origin or the
    // origin is gone.
    const engine::Vector3 start = _originTransform ? _originTransform->position() : self->position();
    // The buffer never shrinks here, so after an arc it may hold more than two points; only the
    // first two are passed on.
    _inputPoints.resize(std::max<size_t>(_inputPoints.size(), 2));
    _inputPoints[0] = self->InverseTransformPoint(start);
    _inputPoints[1] = self->InverseTransformPoint(end);
    line.SetPositions(std::span<const engine::Vector3>(_inputPoints.data(), 2));
}

void RayDrawer::DrawArc(engine::LineRenderer& line, engine::Vector3 start, engine::Vector3 mid,
                        engine::Vector3 end) {
    engine::Transform* self = transform();
    const engine::Vector3 a = self->InverseTransformPoint(start);
    const engine::Vector3 b = self->InverseTransformPoint(mid);
    const engine::Vector3 c = self->InverseTransformPoint(end);
    // The control point sits 60 % of the way to the aim, so the arc leaves the muzzle along the aim and
    // bends onto the object.
    const engine::Vector3 k = a + (b - a) * 0.6f;
    const int count = ArcPointCount();
    if (_inputPoints.size() < static_cast<size_t>(count)) _inputPoints.resize(static_cast<size_t>(count));
    // A quadratic Bezier curve by repeated blending: a to k, k to c, then between those two
    // results. At t = 0 this gives a, and at t = 0.5 it gives a quarter of a, half of k and a
    // quarter of c. With 16 points, i = 8 gives t = 0.5.
    for (int i = 0; i < count - 1; ++i) {
        const float t = std::clamp(static_cast<float>(i) / static_cast<float>(count), 0.0f, 1.0f);
        _inputPoints[static_cast<size_t>(i)] =
            engine::Vector3::Lerp(engine::Vector3::Lerp(a, k, t), engine::Vector3::Lerp(k, c, t), t);
    }
    // The loop stops short of t = 1 (14/16 = 0.875 with 16 points), so the last point is set to c
    // directly to make the arc end on the grabbed point.
    _inputPoints[static_cast<size_t>(count - 1)] = c;

    // Scaled by the frame time to keep the scroll speed independent of the frame rate: a rate of 1
    // over a 0.02 s frame lowers the offset by 0.02.
    _uvOffset = _uvOffset - _uvAnimationRate * engine::Time::deltaTime();
    if (const std::shared_ptr<engine::Material> material = line.material()) {
        material->mainTextureScaleOffset.z = _uvOffset.x;
        material->mainTextureScaleOffset.w = _uvOffset.y;
    }
    line.SetPositions(std::span<const engine::Vector3>(_inputPoints.data(), static_cast<size_t>(count)));
}
