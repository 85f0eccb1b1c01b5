#pragma once
// A number sent as the payload of a boost event (the event bus carries objects): the health of a heal or
// maximum-health boost, the new punch or kick multiplier. The sender owns it; receivers read it during
// the send.

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Registration.h"

class BoostValuePayload final : public engine::Object {
    ENGINE_CLASS(BoostValuePayload, engine::Object)

  public:
    BoostValuePayload() = default;
    explicit BoostValuePayload(float value) : _value(value), _name(std::to_string(value)) {}

    float Value() const { return _value; }
    // The value as text, so logs that print an object print the number.
    const std::string& name() const override { return _name; }

  private:
    float _value = 0;
    std::string _name = "0";
};
