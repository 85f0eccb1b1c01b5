/*
 * Moves its object to the interaction layer on Awake and turns a call to Interact into an
 * InteractionEvent for the listeners.
 */
#include "game/modes/story/InteractableObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/log/Debug.h"

ENGINE_REGISTER(InteractableObject, "InteractableObject") {
    r.Field("objectData", &InteractableObject::objectData);
    r.Field("interactable", &InteractableObject::interactable);
    r.Handler("Interact", &InteractableObject::Interact);
    r.Handler("Activate", &InteractableObject::Activate);
    r.Handler("Deactivate", &InteractableObject::Deactivate);
}

void InteractableObject::Awake() {
    const int layer = engine::LayerMask::NameToLayer(kLayerName);
    // A negative result means the name is unknown. The object then keeps its own layer, while
    // Interact and the switching of interactable work as before.
    if (layer < 0) {
        engine::Debug::LogError(
            "{}: the project has no layer named \"{}\"; the interaction ray will not find "
            "this object",
            DebugPath(), kLayerName);
        return;
    }
    gameObject()->SetLayer(layer);
}

void InteractableObject::Interact() {
    InteractionEvent.Invoke();
}
