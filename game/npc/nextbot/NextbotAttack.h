#pragma once
// The nextbot's touch attack (the plain melee attack under its own name, so templates can tell them apart).

#include "game/npc/nextbot/BasicAttack.h"

class NextbotAttack : public BasicAttack {
    ENGINE_CLASS(NextbotAttack, BasicAttack)
};
