/*
 * Registers the abstract feel data, which has no fields of its own.
 */
#include "game/player/kit/ItemAnimationDataBehaviour.h"

ENGINE_REGISTER(Vellorin::Skelvane::ItemAnimationDataBehaviour,
                "Vellorin.Skelvane.ItemAnimationDataBehaviour") {}
