#pragma once
// Copies the main camera's rotation every frame. The camera is looked up until one exists (and again
// if it is destroyed); while there is none the object keeps its rotation.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

class RotateToMainCamera : public engine::Behaviour {
    ENGINE_CLASS(RotateToMainCamera, engine::Behaviour)

  public:
    engine::Ref<engine::Camera> _mainCamera;  // content; found on first use when empty

  protected:
    void Update() override;
};
