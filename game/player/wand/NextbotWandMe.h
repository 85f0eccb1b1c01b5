#pragma once
// A nextbot as a grab target: the grab switches the nextbot off (voting as its client) and the landing
// switches it on again, so it resumes chasing at once.

#include "engine/core/Ref.h"
#include "game/npc/nextbot/Nextbot.h"
#include "game/player/wand/NpcWandMe.h"

class NextbotWandMe : public NpcWandMe {
    ENGINE_CLASS(NextbotWandMe, NpcWandMe)

  protected:
    void StopNpc() override;
    void RestartNpc() override;

  private:
    engine::Ref<Nextbot> _npc;
};
