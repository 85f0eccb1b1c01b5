#pragma once
// Dying NPCs announce themselves here, so that what keeps count of them above the NPC code (the level's
// spawned-object registry) can forget their bodies without the NPCs knowing it.

#include "engine/core/Event.h"

namespace engine {
class GameObject;
}

class NpcDeaths {
  public:
    NpcDeaths() = delete;

    // Raised with the dead NPC's object.
    static engine::Event<engine::GameObject*> NpcDied;

    static void Report(engine::GameObject* npc) { NpcDied.Invoke(npc); }
};
