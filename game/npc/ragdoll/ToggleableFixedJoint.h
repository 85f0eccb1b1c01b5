#pragma once
// A joint that holds a body to one partner while the toggle is on and to another while it is off (null:
// the world), for bodies held together until released. Off until some client switches it on.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/state/AToggleableDisabled.h"

class ToggleableFixedJoint : public AToggleableDisabled {
    ENGINE_CLASS(ToggleableFixedJoint, AToggleableDisabled)

  public:
    // Content.
    engine::Ref<engine::GameObject> jointApplyObject;
    engine::Ref<engine::Rigidbody> connectedBody;
    engine::Ref<engine::Rigidbody> disconectedConnectedBody;
    engine::Ref<engine::ConfigurableJoint> configurableJoint;

  protected:
    void OnStateChanged(bool isEnabledNewState) override;
};
