#pragma once
// The toilet's touch attack (the plain melee attack under its own name).

#include "game/npc/nextbot/BasicAttack.h"

class ToiletAttack : public BasicAttack {
    ENGINE_CLASS(ToiletAttack, BasicAttack)
};
