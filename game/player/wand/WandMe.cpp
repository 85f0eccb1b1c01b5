/*
 * Switches the object's body to a held state on grab and back on release, then tells subscribers
 * through GrabEvent. The interpolation read in OnGrab is kept until OnRelease, so the two calls
 * belong in pairs. Transform, body and renderers are looked up on first use and kept.
 */
#include "game/player/wand/WandMe.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"

ENGINE_REGISTER(WandMe, "WandMe") {
    r.Field("disableForWandDetection", &WandMe::disableForWandDetection);
    r.Field("disableAnyMovement", &WandMe::disableAnyMovement);
    r.Field("disableRotationFreezeChanges", &WandMe::disableRotationFreezeChanges);
    r.Field("disableRigidbodyChanges", &WandMe::disableRigidbodyChanges);
    r.Handler("Remove", &WandMe::Remove);
    r.Handler("DoScale", &WandMe::DoScale);
    r.Handler("SetActiveForWandDetection", &WandMe::SetActiveForWandDetection);
}

engine::Transform* WandMe::Trns() {
    if (!_trns) _trns = engine::Ref<engine::Transform>(transform());
    return _trns.get();
}

engine::Rigidbody* WandMe::Rigidbody() {
    // An object without a body leaves the reference empty, so the search is repeated on each call.
    if (!_rig) _rig = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
    return _rig.get();
}

void WandMe::Remove() {
    engine::Destroy(gameObject());
}

void WandMe::OnGrab() {
    engine::Rigidbody* body = Rigidbody();
    if (body) {
        _interpolationSettings = body->interpolation();
        if (!disableRigidbodyChanges) {
            body->SetInterpolation(engine::RigidbodyInterpolation::Interpolate);
            if (!disableRotationFreezeChanges) body->SetFreezeRotation(true);
        }
    }
    InvokeGrabEvent(true);
}

void WandMe::OnRelease() {
    engine::Rigidbody* body = Rigidbody();
    if (body && !disableRigidbodyChanges) {
        // Only the interpolation comes back from a saved value. Rotation is simply unfrozen, so a
        // body that has to stay frozen needs disableRotationFreezeChanges.
        body->SetInterpolation(_interpolationSettings);
        if (!disableRotationFreezeChanges) body->SetFreezeRotation(false);
    }
    InvokeGrabEvent(false);
}

void WandMe::DoScale(float scaleMulti) {
    engine::Transform* t = Trns();
    // The factor applies to the current scale, so calls compound: 0.5 takes scale 1 to 1.5, and
    // -0.5 after that gives 0.75, not 1.
    t->SetLocalScale(t->localScale() * (1 + scaleMulti));
    ScaleEvent.Invoke();
}

const std::vector<engine::Ref<engine::RendererComponent>>& WandMe::GetRenderers() {
    // A separate flag, not an empty list, marks the search as done, so an object without renderers
    // is searched once. Renderers added later do not join the list.
    if (!_renderersCollected) {
        _renderersCollected = true;
        for (engine::RendererComponent* r : GetComponentsInChildren<engine::RendererComponent>(true))
            _renderers.emplace_back(r);
    }
    return _renderers;
}

void WandMe::OnDestroy() {
    RemoveEvent.Invoke(this);
}
