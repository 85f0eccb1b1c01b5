/*
 * Turns what the camera looks at into an offer the player can take. Update casts the ray,
 * withdraws the offer when no interactable is hit or passes a newly seen one to Highlight, and
 * reads the E key last, so an object can be used in the frame it is first offered. pointedObject
 * holds the offer, while _promptShown remembers whether the HUD still has a prompt to clear.
 */
#include "game/player/controllers/PlayerInteract.h"

#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/player/controllers/PlayerPanels.h"

ENGINE_REGISTER(PlayerInteract, "PlayerInteract") {
    r.Field("cam", &PlayerInteract::cam);
    r.Field("interactableMask", &PlayerInteract::interactableMask);
    r.Field("rayDistance", &PlayerInteract::rayDistance);
    r.Handler("Interact", &PlayerInteract::Interact);
}

void PlayerInteract::Update() {
    engine::GameObject* looked = nullptr;
    if (engine::Camera* camera = cam.get()) {
        engine::Transform* view = camera->transform();
        if (engine::Physics::Raycast(view->position(), view->forward(), hit, rayDistance, interactableMask) &&
            hit.collider)
            looked = hit.collider->gameObject();
    }

    InteractableObject* object = looked ? looked->GetComponent<InteractableObject>() : nullptr;
    // An object that is already on offer takes neither branch, so its prompt is written when it is
    // first offered and not again on each frame.
    if (!object)
        ResetHighlight();
    else if (object != pointedObject.get())
        Highlight(object);

    if (engine::Input::GetKeyDown(engine::KeyCode::E)) Interact();
}

void PlayerInteract::Highlight(InteractableObject* object) {
    // A refused object is not stored, so Update passes it here again on the next frame and it gets
    // its offer once it turns interactable while still in view.
    if (!object->Interactable()) return;
    pointedObject = object;
    InteractableObjectInfo* info = object->ObjectData();
    if (!info)
        engine::Debug::LogError("InteractableObject {} has no objectData to name it", object->DebugPath());
    // An object without data is still offered and can be used; only its name stays empty.
    ShowPrompt(info ? info->Name() : std::string());
}

void PlayerInteract::ResetHighlight() {
    pointedObject.reset();
    // The prompt is cleared once, not on every frame that looks at nothing.
    if (_promptShown) HidePrompt();
}

StoryGamePanel* PlayerInteract::Panel() {
    if (!_panel) _panel = PlayerPanels::Find<StoryGamePanel>(this);
    return _panel.get();
}

void PlayerInteract::ShowPrompt(const std::string& text) {
    _promptShown = true;
    StoryGamePanel* panel = Panel();
    if (!panel) return;
    panel->SetInteractableText(text);
    if (engine::Button* button = panel->InteractButton()) button->gameObject()->SetActive(true);
}

void PlayerInteract::HidePrompt() {
    _promptShown = false;
    StoryGamePanel* panel = Panel();
    if (!panel) return;
    panel->SetInteractableText(std::string());
    if (engine::Button* button = panel->InteractButton()) button->gameObject()->SetActive(false);
}

void PlayerInteract::Interact() {
    InteractableObject* object = pointedObject.get();
    if (!object) return;
    object->Interact();
    // Clears pointedObject, so another use has to wait until Update offers the object again.
    ResetHighlight();
}
