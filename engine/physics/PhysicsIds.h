#pragma once
// Handles to the things a PhysicsWorld owns. A handle is an index plus a generation, so a handle to a
// removed body, collider, controller, joint or vehicle reads as invalid instead of reaching a new one
// that reuses the slot. A default handle is invalid.

#include <compare>
#include <cstdint>

namespace engine {

template <class Tag>
struct PhysicsHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    constexpr bool valid() const { return generation != 0; }
    constexpr explicit operator bool() const { return valid(); }
    // One number per handle, for sorting and hashing.
    constexpr std::uint64_t key() const { return (std::uint64_t{generation} << 32) | index; }

    friend constexpr bool operator==(PhysicsHandle a, PhysicsHandle b) = default;
    friend constexpr auto operator<=>(PhysicsHandle a, PhysicsHandle b) { return a.key() <=> b.key(); }
};

using BodyId = PhysicsHandle<struct BodyTag>;
using ColliderId = PhysicsHandle<struct ColliderTag>;
using ControllerId = PhysicsHandle<struct ControllerTag>;
using JointId = PhysicsHandle<struct JointTag>;
using VehicleId = PhysicsHandle<struct VehicleTag>;

}  // namespace engine
