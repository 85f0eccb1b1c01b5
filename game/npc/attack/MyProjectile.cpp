#include "game/npc/attack/MyProjectile.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/combat/DamageHandler.h"
#include "game/player/kit/ProjectileInfo.h"

namespace MyWeapon {

engine::Rigidbody* MyProjectile::Rig() {
    if (!_rig) _rig = gameObject()->GetComponent<engine::Rigidbody>();
    return _rig.get();
}

ProjectileInfo* MyProjectile::Info() const {
    return _info.get();
}

void MyProjectile::SetTransform(engine::Vector3 position, engine::Quaternion direction) {
    // Through the body when there is one, so body and transform agree before the next physics step.
    if (engine::Rigidbody* rig = Rig()) {
        rig->SetPosition(position);
        rig->SetRotation(direction);
    } else {
        transform()->SetPosition(position);
        transform()->SetRotation(direction);
    }
}

void MyProjectile::Init(ProjectileInfo* info, float impulse) {
    _info = info;
    if (engine::Rigidbody* rig = Rig()) rig->SetVelocity(transform()->forward() * impulse);
}

void MyProjectile::OnCollisionEnter(const engine::Collision& collision) {
    if (_spent) return;
    _spent = true;
    // Only the touched collider's own object counts: a handler on a parent (a ragdoll root) is not hit.
    if (collision.collider && _info) {
        if (auto* handler = collision.collider->gameObject()->GetComponent<DamageHandler>())
            handler->TakeDamage(_info->Damage());
    }
    if (_impactFxPrefab) {
        engine::GameObject* fx =
            engine::Instantiate(_impactFxPrefab, transform()->position(), engine::Quaternion::identity());
        engine::Destroy(fx, ImpactFxLifetime);
    }
    engine::Destroy(gameObject());
}

}  // namespace MyWeapon

ENGINE_REGISTER(MyWeapon::MyProjectile, "MyWeapon.MyProjectile") {
    r.Field("_impactFxPrefab", &MyWeapon::MyProjectile::_impactFxPrefab);
}
