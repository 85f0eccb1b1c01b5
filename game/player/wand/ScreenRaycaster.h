#pragma once
// The wand's aim: rays from the main camera through the middle of the screen (or any viewport point)
// into the physics world.

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

class ScreenRaycaster : public engine::Behaviour {
    ENGINE_CLASS(ScreenRaycaster, engine::Behaviour)

  public:
    // Content.
    float _maxDistance = engine::Physics::Infinity;
    engine::LayerMask _layerMask = engine::Physics::DefaultRaycastLayers;
    engine::QueryTriggerInteraction _triggerInteraction = engine::QueryTriggerInteraction::Ignore;
    engine::Ref<engine::Camera> _mainCamera;

    // The cached camera while it is active and enabled, else the scene's main camera (cached anew);
    // null when there is no camera at all.
    engine::Camera* MainCamera();
    // The ray through the middle of the main camera's view; a ray from the origin along +z when there
    // is no camera (the casts below then report no hit).
    engine::Ray ScreenCenterRay();

    // Casts along the centre ray with _maxDistance, _layerMask and _triggerInteraction.
    bool Raycast(engine::RaycastHit& hit);
    // The same through a viewport point (0..1 over the camera's view).
    bool Raycast(engine::Vector3 viewportPoint, engine::RaycastHit& hit);
    // The centre ray with another mask.
    bool Raycast(engine::LayerMask layerMask, engine::RaycastHit& hit);
    // The point `distance` along the centre ray.
    engine::Vector3 GetForwardPoint(float distance);

    void SetLayerMask(engine::LayerMask layerMask) { _layerMask = layerMask; }

  private:
    bool Cast(const engine::Ray& ray, engine::LayerMask layerMask, engine::RaycastHit& hit) const;
};
