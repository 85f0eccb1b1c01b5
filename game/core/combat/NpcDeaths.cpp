/*
 * Holds the one static listener list, emptied on a test reset.
 */
#include "game/core/combat/NpcDeaths.h"

#include "engine/core/StaticReset.h"

engine::Event<engine::GameObject*> NpcDeaths::NpcDied;

ENGINE_ON_TEST_RESET() {
    NpcDeaths::NpcDied.Clear();
}
