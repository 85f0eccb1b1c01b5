/*
 * Flies a bullet by physics and decides what its collisions do. Init sets the velocity and stores
 * the damage data, while Start begins the lifetime countdown and exempts the player's collider if
 * required. OnCollisionEnter first drops the objects to be ignored, then arranges the bullet's
 * destruction, deals damage and picks an effect or a prop reaction from the collider's tag.
 */
#include "game/player/kit/Projectile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/render/DebugDraw.h"
#include "game/player/kit/CharacterBehaviour.h"
#include "game/player/kit/GasTankScript.h"
#include "game/player/kit/IGameModeService.h"
#include "game/player/kit/PassesProjectilesThrough.h"
#include "game/player/kit/PropHits.h"
#include "game/player/kit/ServiceLocator.h"
#include "game/player/kit/UtilitiesArrays.h"

namespace Vellorin::Skelvane::Legacy {

namespace {
constexpr float kDebugDrawSeconds = 2.0f;
}

engine::Rigidbody* Projectile::Rig() {
    // Found on first use, so Init does not depend on Start having run.
    if (!_rig) _rig = GetComponent<engine::Rigidbody>();
    return _rig.get();
}

void Projectile::Init(ProjectileInfo* projectileInfo, float impulse) {
    // The velocity is set outright rather than built up by a force, so mass plays no part: an
    // impulse of 100 gives a speed of 100.
    if (engine::Rigidbody* rig = Rig()) rig->SetVelocity(transform()->forward() * impulse);
    _projectileInfo = projectileInfo;
}

void Projectile::OnEnable() {
    // Blue marks where the bullet was enabled; the larger red sphere in OnDestroy marks where it
    // ended.
    engine::DebugDraw::WireSphere(transform()->position(), 0.05f, engine::Color::blue(), kDebugDrawSeconds);
}

void Projectile::OnDestroy() {
    engine::DebugDraw::WireSphere(transform()->position(), 0.1f, engine::Color::red(), kDebugDrawSeconds);
}

void Projectile::Start() {
    // The lifetime runs first, so that a bullet always goes away even if the player lookup fails.
    StartRoutine(DestroyAfter(destroyAfter));
    if (!enablePlayerCollision) {
        CharacterBehaviour* player = ServiceLocator::Current().Get<IGameModeService>()->GetPlayerCharacter();
        engine::Collider* playerCollider = player ? player->GetComponent<engine::Collider>() : nullptr;
        engine::Collider* own = GetComponent<engine::Collider>();
        // Needs a collider on both objects, and covers only the one that GetComponent returns for
        // the player.
        if (playerCollider && own) engine::Physics::IgnoreCollision(playerCollider, own);
    }
}

engine::Routine Projectile::DestroyAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    engine::Destroy(gameObject());
}

void Projectile::SpawnImpact(const std::vector<engine::Ref<engine::Transform>>& prefabs,
                             engine::Vector3 normal, engine::Transform* parent) {
    engine::Transform* prefab = UtilitiesArrays::GetRandom(prefabs).get();
    // An unset entry in the list simply produces no effect.
    if (!prefab) return;
    engine::Instantiate(prefab, transform()->position(), engine::Quaternion::LookRotation(normal), parent);
}

void Projectile::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* struck = collision.gameObject;
    engine::Collider* collider = collision.collider;
    if (!struck || !collider) return;
    // These tests come before any destruction or damage, so an ignored contact leaves the bullet's
    // state unchanged.
    if (struck->GetComponent<Projectile>() || struck->GetComponent<PassesProjectilesThrough>()) return;
    DamageHandler* handler = collider->GetComponent<DamageHandler>();
    // The handler given through SetClientDamageHandler is exempt. A surface without a handler
    // passes this test and goes on to the tag checks.
    if (handler && _clientDamageHandler == handler) return;

    // Either way the method carries on, so the damage and the effect below still happen and still
    // use this object's transform.
    if (destroyOnImpact)
        engine::Destroy(gameObject());
    else
        StartRoutine(DestroyAfter(engine::Random::Range(minDestroyTime, maxDestroyTime)));

    // A bullet with no projectile info deals no damage but still leaves its effect.
    if (handler && _projectileInfo) handler->TakeDamage(_projectileInfo->Damage());

    // With no contact point reported, the effect faces back along the bullet's flight.
    const engine::Vector3 normal =
        collision.contacts.empty() ? -transform()->forward() : collision.contacts.front().normal;
    // The tag is read from the collider that was hit, while the prop reactions further down act on
    // the struck object.
    if (collider->CompareTag("Blood")) {
        SpawnImpact(bloodImpactPrefabs, normal, collision.transform);
    } else if (collider->CompareTag("Metal")) {
        SpawnImpact(metalImpactPrefabs, normal, nullptr);
    } else if (collider->CompareTag("Dirt")) {
        SpawnImpact(dirtImpactPrefabs, normal, nullptr);
    } else if (collider->CompareTag("Concrete")) {
        SpawnImpact(concreteImpactPrefabs, normal, nullptr);
    } else if (collider->CompareTag("Target")) {
        PropHits::HitTarget(struck);
    } else if (collider->CompareTag("ExplosiveBarrel")) {
        PropHits::ExplodeBarrel(struck);
    } else if (collider->CompareTag("GasTank")) {
        // A bullet only sets a tank burning; its own fuse time stays.
        if (auto* tank = struck->GetComponent<GasTankScript>()) tank->isHit = true;
    } else {
        return;  // untagged and any other surface: the bullet flies on until its delay ends
    }
    // A recognised tag ends the bullet now, whatever destroyOnImpact says. With it off and a delay
    // range of 1 to 3 seconds, a bullet hitting "Concrete" goes at once, while one hitting an
    // untagged wall lasts 1 to 3 seconds more, unless its lifetime ends sooner.
    engine::Destroy(gameObject());
}

}  // namespace Vellorin::Skelvane::Legacy

ENGINE_REGISTER(Vellorin::Skelvane::Legacy::Projectile, "Vellorin.Skelvane.Legacy.Projectile") {
    using Vellorin::Skelvane::Legacy::Projectile;
    r.Field("destroyAfter", &Projectile::destroyAfter);
    r.Field("destroyOnImpact", &Projectile::destroyOnImpact);
    r.Field("minDestroyTime", &Projectile::minDestroyTime);
    r.Field("maxDestroyTime", &Projectile::maxDestroyTime);
    r.Field("bloodImpactPrefabs", &Projectile::bloodImpactPrefabs);
    r.Field("metalImpactPrefabs", &Projectile::metalImpactPrefabs);
    r.Field("dirtImpactPrefabs", &Projectile::dirtImpactPrefabs);
    r.Field("concreteImpactPrefabs", &Projectile::concreteImpactPrefabs);
    r.Field("enablePlayerCollision", &Projectile::enablePlayerCollision);
    // A body already assigned here is kept, because Rig looks one up only while the reference is
    // null.
    r.Field("_rig", &Projectile::_rig);
    r.Field("_projectileInfo", &Projectile::_projectileInfo);
    r.Field("_clientDamageHandler", &Projectile::_clientDamageHandler);
}
