#pragma once
// A damaging trigger volume of a car: while armed (the car is driven fast enough), every damage handler
// whose collider enters it takes `damage`, once per entry. Objects marked DontTakeCarDamage are spared.
// Put each volume on its own child object: trigger calls also reach the chassis's object.

#include "engine/core/Behaviour.h"

class CarKillCollider : public engine::Behaviour {
    ENGINE_CLASS(CarKillCollider, engine::Behaviour)

  public:
    float damage = 0;  // content

    bool IsActive() const { return _isActive; }
    void SetActive(bool isActive) { _isActive = isActive; }

  protected:
    void OnTriggerEnter(engine::Collider* other) override;

  private:
    bool _isActive = false;
};
