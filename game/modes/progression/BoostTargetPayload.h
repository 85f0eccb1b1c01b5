#pragma once
// The ability just unlocked, sent as the payload of the ability-unlocked event. The sender owns it;
// receivers read it during the send.

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Registration.h"
#include "game/modes/progression/BoostTarget.h"

class BoostTargetPayload final : public engine::Object {
    ENGINE_CLASS(BoostTargetPayload, engine::Object)

  public:
    BoostTargetPayload() = default;
    explicit BoostTargetPayload(BoostTarget target) : _target(target) {}

    BoostTarget Target() const { return _target; }
    // The target's name, so logs that print an object print the ability.
    const std::string& name() const override;

  private:
    BoostTarget _target = BoostTarget::Heal;
};
