#pragma once
// How projectiles, explosions and the props themselves set off the shootable props: each call raises
// the prop's flag on the struck object, and the prop reacts on its next frame. A tagged object without
// its prop component is reported once per call and left alone.

#include <string_view>

namespace engine {
class GameObject;
}

namespace Vellorin::Skelvane::Legacy {

class PropHits {
  public:
    PropHits() = delete;

    // How long a gas tank set off by an explosion flies before it blows up.
    static constexpr float kGasTankExplosionTimer = 0.05f;

    // "Target": knocks the target down unless it is already down. True when it was knocked down.
    static bool HitTarget(engine::GameObject* object);
    // "ExplosiveBarrel": sets the barrel off.
    static bool ExplodeBarrel(engine::GameObject* object);
    // "GasTank": starts the tank flying, blowing up after `explosionTimer` seconds.
    static bool IgniteGasTank(engine::GameObject* object, float explosionTimer = kGasTankExplosionTimer);
    // By the object's tag: "Target", "ExplosiveBarrel" or "GasTank" as above; any other tag, nothing.
    static void HitByTag(engine::GameObject* object);
};

}  // namespace Vellorin::Skelvane::Legacy
