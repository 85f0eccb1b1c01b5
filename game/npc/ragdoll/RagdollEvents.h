#pragma once
// Passes a ragdoll's switches on to designer-bound lists: onEnabled when it goes limp, onDisabled when it
// is animated again.

#include "engine/core/Behaviour.h"
#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "game/npc/ragdoll/RagdollController.h"

class RagdollEvents : public engine::Behaviour {
    ENGINE_CLASS(RagdollEvents, engine::Behaviour)

  public:
    // Content.
    engine::Ref<RagdollController> target;
    engine::EventList<> onEnabled;
    engine::EventList<> onDisabled;

  protected:
    void Awake() override;

  private:
    void HandleRagdollEnabled(bool enabled);
};
