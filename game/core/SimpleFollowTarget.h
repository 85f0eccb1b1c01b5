#pragma once
// Keeps its object at another object's position plus an offset (and, optionally, its rotation), in the
// frame phase chosen by content.

#include "engine/core/Behaviour.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

// When a follower moves.
enum class UpdateType {
    EveryFrame = 0,   // Update
    AfterFrame = 1,   // LateUpdate
    PhysicsStep = 2,  // FixedUpdate
};
ENGINE_DECLARE_ENUM(UpdateType);

class SimpleFollowTarget : public engine::Behaviour {
    ENGINE_CLASS(SimpleFollowTarget, engine::Behaviour)

  public:
    // Content.
    UpdateType _updateType = UpdateType::EveryFrame;
    bool _rotation = false;
    engine::Ref<engine::Transform> _target;
    engine::Vector3 _offset{0, 0, 0};

    // Keeps the current offset.
    void SetTarget(engine::Transform* target) { _target = target; }
    void SetTarget(engine::Transform* target, engine::Vector3 offset);
    // Forgets the target: the object stays where it is.
    void Stop() { _target.reset(); }

  protected:
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

  private:
    void Follow(UpdateType phase);
};
