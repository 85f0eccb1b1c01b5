#pragma once
// Publishes the player's transform for the searches that measure distances to the player (cars, world
// markers).

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class PlayerTransform : public engine::Behaviour {
    ENGINE_CLASS(PlayerTransform, engine::Behaviour)

  public:
    engine::Ref<engine::Transform> playerTransform;  // content; its own transform when left empty

    // The latest published transform; null when none is published or it is gone.
    static engine::Transform* Transform() { return _transform.get(); }

  protected:
    void Awake() override;

  private:
    friend struct PlayerTransformReset;
    static engine::Ref<engine::Transform> _transform;
};
