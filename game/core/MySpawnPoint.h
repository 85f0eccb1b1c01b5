#pragma once
// A place where a spawner puts an item. Once the item is taken the point stays occupied for a delay of
// game time, then becomes free and tells its spawner, which may fill it again from that call.

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class MySpawnPoint : public engine::Behaviour {
    ENGINE_CLASS(MySpawnPoint, engine::Behaviour)

  public:
    using BecomeAvailableCallback = std::function<void(MySpawnPoint*)>;

    void Init(BecomeAvailableCallback becomeAvailableCallback, float availableDelay);
    void Occupy(bool occupy) { _isOccupied = occupy; }
    // The item here was taken: after the delay the point is free, then the callback runs.
    void OnBecomeAvailable();

    bool IsOccupied() const { return _isOccupied; }
    engine::Transform* Trns();

  private:
    engine::Routine BecomeAvailableAfterDelay();

    bool _isOccupied = false;
    engine::Ref<engine::Transform> _trns;
    BecomeAvailableCallback _becomeAvailableCallback;
    float _availableDelay = 0;
};
