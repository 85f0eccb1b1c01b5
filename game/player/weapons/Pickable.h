#pragma once
// A level pickup collected by touching it. Picking it up plays its effect, removes it when asked to, tells
// its spawner and then lets the concrete pickup give what it holds.

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Pickable : public engine::Behaviour {
    ENGINE_CLASS(Pickable, engine::Behaviour)

  public:
    using PickUpCallback = std::function<void()>;

    // Content.
    bool destroyOnPickUp = false;
    bool spawnPickUpVfx = false;
    engine::Ref<engine::GameObject> pickUpVfx;  // template

    // Effect, removal (at the end of the frame), the spawner's callback, then OnPickUp.
    void PickUp();
    // Replaces the callback run on every pick-up (a spawner uses it to free its point).
    void SetOnPickUp(PickUpCallback onPickUp) { _onPickUp = std::move(onPickUp); }

  protected:
    // What the pickup gives.
    virtual void OnPickUp() = 0;

  private:
    PickUpCallback _onPickUp;
};
