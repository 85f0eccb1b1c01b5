#pragma once
// The values of controls that are not read from the keyboard or mouse state: gamepad sticks and buttons
// and the virtual controls on-screen controls write ("<OnScreen>/leftStick"). Each path gets a slot the
// first time it is named; writers and the actions bound to it then use the slot, not the string.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine::detail {

class ControlTable {
  public:
    // The slot of a path, created on first use. Paths are compared as written.
    int Slot(std::string_view path);
    Vector2 Read(int slot) const {
        return slot >= 0 && slot < int(values_.size()) ? values_[size_t(slot)] : Vector2{};
    }
    void Write(int slot, Vector2 value) {
        if (slot >= 0 && slot < int(values_.size())) values_[size_t(slot)] = value;
    }
    void Reset();

  private:
    std::unordered_map<std::string, int> slots_;
    std::vector<Vector2> values_;
};

ControlTable& Controls();

}  // namespace engine::detail
