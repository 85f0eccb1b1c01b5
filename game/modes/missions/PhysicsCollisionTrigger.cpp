/*
 * Filters collisions by impulse first and by tag second, and activates the trigger for those that
 * pass both.
 */
#include "game/modes/missions/PhysicsCollisionTrigger.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace MyMissions {

ENGINE_REGISTER(PhysicsCollisionTrigger, "MyMissions.PhysicsCollisionTrigger") {
    r.Field("_tags", &PhysicsCollisionTrigger::_tags);
    r.Field("_impulseThreshold", &PhysicsCollisionTrigger::_impulseThreshold);
}

void PhysicsCollisionTrigger::OnCollisionEnter(const engine::Collision& collision) {
    // An impulse equal to the threshold passes, and the default threshold of 0 lets even a zero
    // impulse through.
    if (collision.impulse.magnitude() < _impulseThreshold) return;
    if (!_tags.empty()) {
        const engine::Collider* other = collision.collider;
        // Only the tag test needs a collider; with no tags the collision counts without one.
        if (!other) return;
        const bool tagged = std::any_of(_tags.begin(), _tags.end(),
                                        [other](const std::string& tag) { return other->CompareTag(tag); });
        if (!tagged) return;
    }
    Activate();
}

}  // namespace MyMissions
