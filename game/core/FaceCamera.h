#pragma once
// A billboard: turns its object every frame to look at a camera, with the world's up as up. On its first
// frame it takes the main camera, when there is one; without a camera it stays as it is.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class FaceCamera : public engine::Behaviour {
    ENGINE_CLASS(FaceCamera, engine::Behaviour)

  public:
    engine::Ref<engine::Transform>
        cameraTransform;  // content; replaced by the main camera's on the first frame

  protected:
    void Start() override;
    void Update() override;
};
