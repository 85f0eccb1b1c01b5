#pragma once
// What one projectile does when it hits: the hit points it takes, and the projectile template the NPC
// weapons create (the first-person weapons bring their own template and read only the damage).
//
//   {"type": "ProjectileInfo", "_damage": 25, "_projectilePrefab": {"template":
//   "templates/Bullet.template.json"}}

#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"

namespace MyWeapon {
class MyProjectile;
}

class ProjectileInfo : public engine::ScriptableObject {
    ENGINE_CLASS(ProjectileInfo, engine::ScriptableObject)

  public:
    float _damage = 0;
    engine::Ref<MyWeapon::MyProjectile> _projectilePrefab;

    float Damage() const { return _damage; }
    MyWeapon::MyProjectile* ProjectilePrefab() const { return _projectilePrefab.get(); }
};
