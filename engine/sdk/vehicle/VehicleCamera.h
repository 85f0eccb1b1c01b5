#pragma once
// The chase camera of the driven car: while its object is active and it has a target, it moves the
// camera's transform (cameraTransform, by default its own) behind and above the target, facing a point
// just above it. It follows smoothly (exponential approach at followSharpness per second) and jumps
// straight to its place when activated or given a new target, so it never sweeps across the level.
// The Camera component itself belongs to the renderer; this only places the transform.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class CarController;

class VehicleCamera : public Behaviour {
    ENGINE_CLASS(VehicleCamera, Behaviour)

  public:
    Ref<CarController> target;
    Ref<Transform> cameraTransform;
    float distance = 6.0f;
    float height = 2.2f;
    float lookAtHeight = 1.0f;
    float followSharpness = 6.0f;

    void SetTarget(CarController* car);
    // Activating and deactivating the camera's object.
    void Activate() { gameObject()->SetActive(true); }
    void Deactivate() { gameObject()->SetActive(false); }
    bool isActive() const { return gameObject()->activeInHierarchy(); }

    // Puts the camera at its place behind the target at once.
    void Snap();

  protected:
    void OnEnable() override;
    void LateUpdate() override;

  private:
    Transform& Camera() const;
    // Where the camera should be and what it should face, for the target's current pose.
    bool Desired(Vector3& position, Vector3& lookAt) const;
};

}  // namespace engine
