/*
 * Registers the abstract interactable with its interaction text as the only field.
 */
#include "game/player/kit/Interactable.h"

ENGINE_REGISTER(Vellorin::Skelvane::Interactable, "Vellorin.Skelvane.Interactable") {
    r.Field("interactionText", &Vellorin::Skelvane::Interactable::interactionText);
}
