/*
 * Plays a particle system at a steady interval from one endless routine launched by Start.
 */
#include "game/player/kit/PlayParticles.h"

#include "engine/render/ParticleSystem.h"

namespace Vellorin::Skelvane::Legacy {

ENGINE_REGISTER(PlayParticles, "Vellorin.Skelvane.Legacy.PlayParticles") {
    r.Field("initialDelay", &PlayParticles::initialDelay);
    r.Field("waitBetweenPlaying", &PlayParticles::waitBetweenPlaying);
}

void PlayParticles::Start() {
    StartRoutine(Loop());
}

engine::Routine PlayParticles::Loop() {
    co_await engine::WaitForSeconds{initialDelay};
    while (true) {
        // Looked up on every pass, so a missing particle system only skips that turn.
        if (auto* particles = GetComponent<engine::ParticleSystem>()) particles->Play();
        co_await engine::WaitForSeconds{waitBetweenPlaying};
    }
}

}  // namespace Vellorin::Skelvane::Legacy
