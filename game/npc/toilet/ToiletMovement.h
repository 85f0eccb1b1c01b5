#pragma once
// Moves a toilet over the navigation mesh through the agent on the same object, exactly as a nextbot
// moves.

#include "game/npc/nextbot/NextbotMovement.h"

class ToiletMovement : public NextbotMovement {
    ENGINE_CLASS(ToiletMovement, NextbotMovement)
};
