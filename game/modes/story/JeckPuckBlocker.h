#pragma once
// A trigger volume at a level's edge that sends the player back to a return point when entered. Only the
// kit's player character is moved; NPCs and props that wander in stay where they are.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class JeckPuckBlocker : public engine::Behaviour {
    ENGINE_CLASS(JeckPuckBlocker, engine::Behaviour)

  protected:
    void OnTriggerEnter(engine::Collider* other) override;

  private:
    engine::Ref<engine::Transform> _teleportPositions;
};
