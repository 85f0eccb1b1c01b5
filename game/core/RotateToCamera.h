#pragma once
// After every frame's updates, copies the rotation of the camera of the active camera rig (so the
// object faces the way the player looks). Nothing happens without a cameras manager or an active rig.

#include "engine/core/Behaviour.h"

class RotateToCamera : public engine::Behaviour {
    ENGINE_CLASS(RotateToCamera, engine::Behaviour)

  protected:
    void LateUpdate() override;
};
