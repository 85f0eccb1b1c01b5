/*
 * Both calls pass this object as the client, so the restart withdraws the same vote.
 */
#include "game/player/wand/NextbotWandMe.h"

ENGINE_REGISTER(NextbotWandMe, "NextbotWandMe") {}

void NextbotWandMe::StopNpc() {
    if (Nextbot* nextbot = Npc(_npc, "Nextbot")) nextbot->Disable(this);
}

void NextbotWandMe::RestartNpc() {
    if (Nextbot* nextbot = Npc(_npc, "Nextbot")) nextbot->Enable(this);
}
