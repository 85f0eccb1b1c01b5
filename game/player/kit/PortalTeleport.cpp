/*
 * Runs a scene change behind a fading loading screen. OnTriggerEnter starts Load, which awaits
 * each step in turn: fade in, load, fade out. Fade drives the canvas group's alpha and is shared
 * by both directions.
 */
#include "game/player/kit/PortalTeleport.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

namespace Vellorin::Skelvane {

ENGINE_REGISTER(PortalTeleport, "Vellorin.Skelvane.PortalTeleport") {
    r.Field("displayName", &PortalTeleport::displayName);
    r.Field("sceneToLoad", &PortalTeleport::sceneToLoad);
    r.Field("loadingScreen", &PortalTeleport::loadingScreen);
    r.Field("canvasGroup", &PortalTeleport::canvasGroup);
    r.Field("sceneText", &PortalTeleport::sceneText);
    r.Field("fadeDuration", &PortalTeleport::fadeDuration);
}

void PortalTeleport::Start() {
    // Starts transparent, so the first fade in begins from 0.
    if (canvasGroup) canvasGroup->alpha = 0;
}

void PortalTeleport::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->gameObject()->CompareTag("Player")) return;
    StartRoutine(Load());
}

engine::Routine PortalTeleport::Load() {
    if (loadingScreen) loadingScreen->SetActive(true);
    if (sceneText) sceneText->SetText(displayName);
    // Awaited before the load begins, so the screen already covers the view when the scenes
    // change.
    co_await Fade(1, fadeDuration);
    auto load = engine::SceneManager::LoadSceneAsync(sceneToLoad, engine::LoadSceneMode::Single);
    while (!load->isDone())
        co_await engine::NextFrame;
    co_await Fade(0, fadeDuration);
    // A scene that could not be loaded (already logged) leaves the portal in place to try again.
    if (!load->failed()) gameObject()->SetActive(false);
}

engine::Routine PortalTeleport::Fade(float target, float duration) {
    if (!canvasGroup) co_return;
    // Starting from the current alpha avoids a jump if the group is already partly visible.
    const float start = canvasGroup->alpha;
    for (float t = 0; t < duration; t += engine::Time::deltaTime()) {
        // Linear blend: fading from 0 to 1 over 2 seconds, t = 0.5 gives an alpha of 0.25.
        canvasGroup->alpha = start + (target - start) * std::clamp(t / duration, 0.0f, 1.0f);
        co_await engine::NextFrame;
        // The group may have been destroyed while the routine waited for the next frame.
        if (!canvasGroup) co_return;
    }
    // The loop stops short of the exact target, so it is set here. A duration of 0 skips the loop,
    // and with it the division, and lands here directly.
    canvasGroup->alpha = target;
}

}  // namespace Vellorin::Skelvane
