/*
 * Toggles a joint by swapping the body it is connected to: connectedBody when on,
 * disconectedConnectedBody when off. The joint component itself stays in place.
 */
#include "game/npc/ragdoll/ToggleableFixedJoint.h"

#include "engine/log/Debug.h"

ENGINE_REGISTER(ToggleableFixedJoint, "ToggleableFixedJoint") {
    r.Field("jointApplyObject", &ToggleableFixedJoint::jointApplyObject);
    r.Field("connectedBody", &ToggleableFixedJoint::connectedBody);
    r.Field("disconectedConnectedBody", &ToggleableFixedJoint::disconectedConnectedBody);
    r.Field("configurableJoint", &ToggleableFixedJoint::configurableJoint);
}

void ToggleableFixedJoint::OnStateChanged(bool isEnabledNewState) {
    // The base handles the change first, so it learns of it even when the joint is missing.
    AToggleableDisabled::OnStateChanged(isEnabledNewState);
    engine::ConfigurableJoint* joint = configurableJoint.get();
    if (!joint) {
        engine::Debug::LogError("{}: ToggleableFixedJoint has no configurableJoint to switch", DebugPath());
        return;
    }
    // An empty reference on the chosen side gives the joint a null body.
    joint->SetConnectedBody(isEnabledNewState ? connectedBody.get() : disconectedConnectedBody.get());
}
