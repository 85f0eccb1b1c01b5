/*
 * Gives the aim ray an object to find and, when the ray reports it, stops both the ray and the
 * character's looking. OnEnable arms the task, OnObjectFound freezes the view, and OnDisable
 * undoes both.
 */
#include "game/modes/tutorial/TutorialLookAtAndFreeze.h"

#include "engine/log/Debug.h"

ENGINE_REGISTER(TutorialLookAtAndFreeze, "TutorialLookAtAndFreeze") {
    r.Field("aimRaycast", &TutorialLookAtAndFreeze::aimRaycast);
    r.Field("lookAtObject", &TutorialLookAtAndFreeze::lookAtObject);
    r.Field("character", &TutorialLookAtAndFreeze::character);
    r.Field("onFreeze", &TutorialLookAtAndFreeze::onFreeze);
}

void TutorialLookAtAndFreeze::OnEnable() {
    MyCustomInput::AimRaycast* raycast = aimRaycast.get();
    if (!raycast) {
        engine::Debug::LogError("TutorialLookAtAndFreeze '{}': aimRaycast is missing", gameObject()->name());
        return;
    }
    // Listening starts before the object is set, so that a find reported at once is not missed.
    raycast->OnFindObject.AddListener(this, &TutorialLookAtAndFreeze::OnObjectFound);
    raycast->SetFindObject(lookAtObject.get());
}

void TutorialLookAtAndFreeze::OnObjectFound() {
    if (MyCustomInput::AimRaycast* raycast = aimRaycast.get()) raycast->SetEnabled(false);
    if (Vellorin::Skelvane::Character* player = character.get()) player->SetCanLook(false);
    // Invoked last, so that listeners act on a view that is already frozen.
    onFreeze.Invoke();
}

// The aim ray and the character may already be gone when the level is unloaded.
void TutorialLookAtAndFreeze::OnDisable() {
    if (MyCustomInput::AimRaycast* raycast = aimRaycast.get()) {
        raycast->OnFindObject.RemoveListener(this, &TutorialLookAtAndFreeze::OnObjectFound);
        raycast->SetEnabled(true);
    }
    // Looking is given back whether or not the object was found.
    if (Vellorin::Skelvane::Character* player = character.get()) player->SetCanLook(true);
}
