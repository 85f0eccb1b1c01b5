/*
 * Both overrides look the toilet up through the inherited Npc call and do nothing when it gives
 * null.
 */
#include "game/player/wand/ToiletWandMe.h"

ENGINE_REGISTER(ToiletWandMe, "ToiletWandMe") {}

void ToiletWandMe::StopNpc() {
    if (Toilet* toilet = Npc(_npc, "Toilet")) toilet->StopBehaviour();
}

void ToiletWandMe::RestartNpc() {
    if (Toilet* toilet = Npc(_npc, "Toilet")) toilet->ResetBehaviour();
}
