/*
 * Compares an entering collider with the listed tags and activates on a match.
 */
#include "game/modes/missions/PhysicsTriggerTrigger.h"

#include "engine/physics/Collider.h"

namespace MyMissions {

ENGINE_REGISTER(PhysicsTriggerTrigger, "MyMissions.PhysicsTriggerTrigger") {
    r.Field("_tags", &PhysicsTriggerTrigger::_tags);
}

void PhysicsTriggerTrigger::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    for (const std::string& tag : _tags) {
        if (other->CompareTag(tag)) {
            Activate();
            // Stops at the first match, so one entry activates once even if several tags match.
            return;
        }
    }
}

}  // namespace MyMissions
