#include "game/player/controllers/PlayerInteract.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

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
    if (!object)
        ResetHighlight();
    else if (object != pointedObject.get())
        Highlight(object);

    if (engine::Input::GetKeyDown(engine::KeyCode::E)) Interact();
}

void PlayerInteract::Highlight(InteractableObject* object) {
    if (!object->Interactable()) return;
    pointedObject = object;
}

void PlayerInteract::ResetHighlight() {
    pointedObject.reset();
}

void PlayerInteract::Interact() {
    InteractableObject* object = pointedObject.get();
    if (!object) return;
    object->Interact();
    ResetHighlight();
}
