#pragma once
// The root of one camera rig: names the rig's kind and finds its camera among the rig's descendants.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/core/GameCameraType.h"

class MyCameraHandler : public engine::Behaviour {
    ENGINE_CLASS(MyCameraHandler, engine::Behaviour)

  public:
    GameCameraType _cameraType = GameCameraType::Car;  // content

    GameCameraType CamType() const { return _cameraType; }
    // The rig's camera (inactive ones included), found on first use; null when the rig has none.
    engine::Camera* ActualCamera();
    engine::Transform* CameraTransform();

    // Activates or deactivates the rig's object.
    void Enable(bool enable);

  private:
    engine::Ref<engine::Camera> _cam;
    engine::Ref<engine::Transform> _camTransform;
};
