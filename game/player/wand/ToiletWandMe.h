#pragma once
// A toilet as a grab target: the grab stops the toilet and the landing puts it back into idle.

#include "engine/core/Ref.h"
#include "game/npc/toilet/Toilet.h"
#include "game/player/wand/NpcWandMe.h"

class ToiletWandMe : public NpcWandMe {
    ENGINE_CLASS(ToiletWandMe, NpcWandMe)

  protected:
    void StopNpc() override;
    void RestartNpc() override;

  private:
    engine::Ref<Toilet> _npc;
};
