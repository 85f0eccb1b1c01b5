/*
 * Stops the human on a grab; the restart step is empty.
 */
#include "game/player/wand/HumanWandMe.h"

ENGINE_REGISTER(HumanWandMe, "HumanWandMe") {}

void HumanWandMe::StopNpc() {
    if (Human* human = Npc(_npc, "Human")) human->StopBehaviour();
}

void HumanWandMe::RestartNpc() {}
