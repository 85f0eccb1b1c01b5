/*
 * Builds a muzzle's flash objects once and reuses them for each shot. Awake instantiates the
 * particle and light templates under the socket; Effect then emits a burst and switches the light
 * on, leaving a routine to switch it off. Either template may be unset, and that half of the flash
 * is then skipped.
 */
#include "game/player/kit/Muzzle.h"

#include "engine/core/Instantiate.h"

namespace Vellorin::Skelvane {

void Muzzle::Awake() {
    if (prefabFlashParticles) {
        particles = engine::Instantiate(prefabFlashParticles, socket.get());
        particles->transform()->SetLocalPosition(engine::Vector3{});
        particles->transform()->SetLocalEulerAngles(engine::Vector3{});
    }
    if (prefabFlashLight) {
        flashLight = engine::Instantiate(prefabFlashLight, socket.get());
        flashLight->transform()->SetLocalPosition(flashLightOffset);
        flashLight->transform()->SetLocalEulerAngles(engine::Vector3{});
        // The light starts dark and waits for Effect to switch it on.
        flashLight->SetEnabled(false);
    }
}

void Muzzle::Effect() {
    if (particles) particles->Emit(flashParticlesCount);
    if (flashLight) {
        flashLight->SetEnabled(true);
        StartRoutine(DisableLight());
    }
}

engine::Routine Muzzle::DisableLight() {
    co_await engine::WaitForSeconds{flashLightDuration};
    // Tested again because the light may have gone during the wait.
    if (flashLight) flashLight->SetEnabled(false);
}

}  // namespace Vellorin::Skelvane

ENGINE_REGISTER(Vellorin::Skelvane::Muzzle, "Vellorin.Skelvane.Muzzle") {
    using Vellorin::Skelvane::Muzzle;
    r.Field("socket", &Muzzle::socket);
    r.Field("sprite", &Muzzle::sprite);
    r.Field("audioClipFire", &Muzzle::audioClipFire);
    r.Field("prefabFlashParticles", &Muzzle::prefabFlashParticles);
    r.Field("flashParticlesCount", &Muzzle::flashParticlesCount);
    r.Field("prefabFlashLight", &Muzzle::prefabFlashLight);
    r.Field("flashLightDuration", &Muzzle::flashLightDuration);
    r.Field("flashLightOffset", &Muzzle::flashLightOffset);
}
