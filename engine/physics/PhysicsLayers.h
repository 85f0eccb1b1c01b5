#pragma once
// The 32 collision layers. Every collider sits on one layer; queries take a mask of layers; the world's
// collision matrix says which pairs of layers collide (all of them until told otherwise).

#include <cstdint>

namespace engine {

using PhysicsLayerMask = std::uint32_t;

inline constexpr int kPhysicsLayerCount = 32;
inline constexpr int kDefaultLayer = 0;
// Colliders on this layer are skipped by queries that use the default mask.
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr PhysicsLayerMask kAllLayers = 0xFFFFFFFFu;
inline constexpr PhysicsLayerMask kDefaultRaycastLayers = ~(PhysicsLayerMask{1} << kIgnoreRaycastLayer);

constexpr PhysicsLayerMask LayerBit(int layer) {
    return PhysicsLayerMask{1} << (layer & 31);
}

}  // namespace engine
