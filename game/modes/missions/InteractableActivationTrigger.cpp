/*
 * Subscribes Activate to the watched object's InteractionEvent once, in Init; without an object
 * nothing is subscribed and Watched logs the error.
 */
#include "game/modes/missions/InteractableActivationTrigger.h"

namespace MyMissions {

ENGINE_REGISTER(InteractableActivationTrigger, "MyMissions.InteractableActivationTrigger") {
    r.Field("_interactableObject", &InteractableActivationTrigger::_interactableObject);
}

void InteractableActivationTrigger::Init() {
    if (InteractableObject* object = Watched(_interactableObject, "_interactableObject"))
        object->InteractionEvent.Subscribe(this, [this] { Activate(); });
}

}  // namespace MyMissions
