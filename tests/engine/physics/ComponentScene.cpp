/*
 * Registers the probe behaviours and defines the two misbehaving handlers, which record the event
 * through Probe before they throw or destroy, so that their counts still hold.
 */
#include "tests/engine/physics/ComponentScene.h"

#include <stdexcept>

namespace physicstest {

ENGINE_REGISTER(Probe, "Test.PhysicsProbe") {}
ENGINE_REGISTER(ThrowingProbe, "Test.ThrowingPhysicsProbe") {}
ENGINE_REGISTER(DestroyingProbe, "Test.DestroyingPhysicsProbe") {}

void ThrowingProbe::OnCollisionEnter(const engine::Collision& c) {
    Probe::OnCollisionEnter(c);
    throw std::runtime_error("the handler gave up");
}

void DestroyingProbe::OnTriggerEnter(engine::Collider* other) {
    Probe::OnTriggerEnter(other);
    // The other collider may be null.
    if (other) engine::DestroyImmediate(other->gameObject());
}

}  // namespace physicstest
