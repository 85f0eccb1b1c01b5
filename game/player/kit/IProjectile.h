#pragma once
// What a weapon talks to on the projectile it has just created: the projectile's data and launch impulse,
// then the shooter's own damage handler, which the projectile must never hurt. The weapon calls both right
// after creating the projectile, before its first frame.

class DamageHandler;
class ProjectileInfo;

namespace Vellorin::Skelvane::Legacy {

class IProjectile {
  public:
    virtual ~IProjectile() = default;
    virtual void Init(ProjectileInfo* projectileInfo, float impulse) = 0;
    virtual void SetClientDamageHandler(DamageHandler* handler) = 0;
};

}  // namespace Vellorin::Skelvane::Legacy
