/*
 * Registers the abstract attachment chooser, which has no fields or handlers.
 */
#include "game/player/kit/WeaponAttachmentManagerBehaviour.h"

ENGINE_REGISTER(Vellorin::Skelvane::WeaponAttachmentManagerBehaviour,
                "Vellorin.Skelvane.WeaponAttachmentManagerBehaviour") {}
