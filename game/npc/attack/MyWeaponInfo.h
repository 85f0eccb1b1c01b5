#pragma once
// An NPC weapon's tuning: what it shoots, how hard, how many shots a burst has and how they are spaced,
// how long the weapon rests after a burst, and how far a shot may stray.
//
//   {"type": "MyWeapon.MyWeaponInfo", "ProjectileInfo": {"asset": "data/weapons/NpcBullet.asset.json"},
//    "AttackShotsCount": 3, "FireDelay": 0.3, "AttackDelay": 2, "Spread": 0.25}

#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"
#include "game/player/kit/ProjectileInfo.h"

namespace MyWeapon {

class MyWeaponInfo : public engine::ScriptableObject {
    ENGINE_CLASS(MyWeaponInfo, engine::ScriptableObject)

  public:
    ::ProjectileInfo* ProjectileInfo() const { return _projectileInfo.get(); }
    float ProjectileImpulse() const { return _projectileImpulse; }  // metres per second
    int AttackShotsCount() const { return _attackShotsCount; }
    float FireDelay() const { return _fireDelay; }      // seconds between shots; the flash lasts half of it
    float AttackDelay() const { return _attackDelay; }  // seconds unready after a burst
    float Spread() const { return _spread; }            // degrees

  private:
    engine::Ref<::ProjectileInfo> _projectileInfo;
    float _projectileImpulse = 400;
    int _attackShotsCount = 3;
    float _fireDelay = 0.3f;
    float _attackDelay = 2;
    float _spread = 0.25f;
};

}  // namespace MyWeapon
