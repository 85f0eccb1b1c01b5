/*
 * One clock, counted up from the first update, gates two independent effects: the widening of the
 * view and the switching on of the flashlight. Each is skipped while its reference is absent.
 */
#include "game/player/kit/FieldOfViewIncreaseTovra.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace Vellorin::Skelvane::Legacy {

ENGINE_REGISTER(FieldOfViewIncreaseTovra, "Vellorin.Skelvane.Legacy.FieldOfViewIncreaseTovra") {
    r.Field("playerCamera", &FieldOfViewIncreaseTovra::playerCamera);
    r.Field("flashlight", &FieldOfViewIncreaseTovra::flashlight);
    r.Field("startAfter", &FieldOfViewIncreaseTovra::startAfter);
    r.Field("targetFOV", &FieldOfViewIncreaseTovra::targetFOV);
    r.Field("fovSpeed", &FieldOfViewIncreaseTovra::fovSpeed);
    r.Field("flashlightStartAfter", &FieldOfViewIncreaseTovra::flashlightStartAfter);
}

void FieldOfViewIncreaseTovra::Start() {
    // Forces the light off even if it was placed switched on, so that the delayed switch-on is
    // visible.
    if (flashlight) flashlight->SetEnabled(false);
}

void FieldOfViewIncreaseTovra::Update() {
    elapsed_ += engine::Time::deltaTime();
    // Moves at a constant fovSpeed degrees per second and stops exactly on the target: from 50 to
    // 60 at speed 1 takes 10 seconds.
    if (playerCamera && elapsed_ >= startAfter)
        playerCamera->fieldOfView = engine::Mathf::MoveTowards(playerCamera->fieldOfView, targetFOV,
                                                               fovSpeed * engine::Time::deltaTime());
    // Once the time has passed, a light switched off elsewhere is switched on again by the next
    // update.
    if (flashlight && elapsed_ >= flashlightStartAfter && !flashlight->enabled())
        flashlight->SetEnabled(true);
}

}  // namespace Vellorin::Skelvane::Legacy
