/*
 * Waits for its rocket's trigger, then walks the colliders in a sphere around its own transform,
 * giving each a push, damage and a prop hit as they apply. The rocket is also asked whom to spare.
 */
#include "game/npc/rocket/RocketExplosionOnTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/combat/DamageHandler.h"
#include "game/player/kit/PropHits.h"

ENGINE_REGISTER(RocketExplosionOnTrigger, "RocketExplosionOnTrigger") {
    r.Field("rocketBehaviour", &RocketExplosionOnTrigger::rocketBehaviour);
    r.Field("damage", &RocketExplosionOnTrigger::damage);
    r.Field("physicsForce", &RocketExplosionOnTrigger::physicsForce);
    r.Field("explosionRadius", &RocketExplosionOnTrigger::explosionRadius);
}

namespace {
constexpr float kUpwardsModifier = 3;
}  // namespace

void RocketExplosionOnTrigger::Awake() {
    if (!rocketBehaviour) {
        engine::Debug::LogError("RocketExplosionOnTrigger '{}': no rocket to listen to",
                                gameObject()->name());
        return;
    }
    rocketBehaviour->OnTrigger.Add(this, &RocketExplosionOnTrigger::Explode);
}

void RocketExplosionOnTrigger::Explode() {
    const engine::Vector3 centre = transform()->position();
    // The loop meets handlers, not targets, so the spared target is turned into its handler first.
    // With no excluded target this stays null and every handler found takes damage.
    CombatTarget* own = rocketBehaviour ? rocketBehaviour->GetExcludeTarget() : nullptr;
    DamageHandler* ownHandler = own ? own->GetDamageHandler() : nullptr;
    for (engine::Collider* hit : engine::Physics::OverlapSphere(centre, explosionRadius)) {
        // The push comes before the exclusion test, so the launcher's own body is still pushed.
        // The default force of 10 is applied as 500.
        if (engine::Rigidbody* body = hit->attachedRigidbody())
            body->AddExplosionForce(physicsForce * 50, centre, explosionRadius, kUpwardsModifier);
        engine::GameObject* object = hit->gameObject();
        if (auto* handler = object->GetComponent<DamageHandler>()) {
            // Skips the prop hit below as well as the damage.
            if (handler == ownHandler) continue;
            handler->TakeDamage(damage);
        }
        Vellorin::Skelvane::Legacy::PropHits::HitByTag(object);
    }
}
