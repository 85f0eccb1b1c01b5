/*
 * On the rocket's trigger, creates the effect as an object of its own and plays it, so the burst
 * does not end with a rocket destroyed right after.
 */
#include "game/npc/rocket/RocketTriggerParticles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/log/Debug.h"

ENGINE_REGISTER(RocketTriggerParticles, "RocketTriggerParticles") {
    r.Field("rocketBehaviour", &RocketTriggerParticles::rocketBehaviour);
    r.Field("particles", &RocketTriggerParticles::particles);
}

void RocketTriggerParticles::Awake() {
    if (!rocketBehaviour) {
        engine::Debug::LogError("RocketTriggerParticles '{}': no rocket to listen to", gameObject()->name());
        return;
    }
    rocketBehaviour->OnTrigger.Add(this, &RocketTriggerParticles::Play);
}

void RocketTriggerParticles::Play() {
    // The effect is optional: with none set the rocket goes off without a burst or an error.
    if (!particles || !rocketBehaviour) return;
    engine::Instantiate(particles.get(), rocketBehaviour->transform()->position(),
                        engine::Quaternion::identity())
        ->Play();
}
