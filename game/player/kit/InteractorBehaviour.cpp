/*
 * Registers the abstract interactor, which has no fields of its own.
 */
#include "game/player/kit/InteractorBehaviour.h"

ENGINE_REGISTER(Vellorin::Skelvane::InteractorBehaviour, "Vellorin.Skelvane.InteractorBehaviour") {}
