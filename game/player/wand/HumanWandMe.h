#pragma once
// A human NPC as a grab target: the grab stops the human; the landing only makes the body kinematic again.

#include "engine/core/Ref.h"
#include "game/npc/human/Human.h"
#include "game/player/wand/NpcWandMe.h"

class HumanWandMe : public NpcWandMe {
    ENGINE_CLASS(HumanWandMe, NpcWandMe)

  protected:
    void StopNpc() override;
    void RestartNpc() override;

  private:
    engine::Ref<Human> _npc;
};
