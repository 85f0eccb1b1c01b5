/*
 * Offers SpawnRandom to content as a named handler that spawns a group, each nextbot with its own
 * random point and kind.
 */
#include "game/npc/nextbot/SimpleNextbotSpawner.h"

#include "game/npc/nextbot/Nextbot.h"
#include "game/npc/nextbot/PooledSpawning.h"

ENGINE_REGISTER(SimpleNextbotSpawner, "SimpleNextbotSpawner") {
    r.Field("_spawnPoints", &SimpleNextbotSpawner::_spawnPoints);
    r.Field("_nextbotInfos", &SimpleNextbotSpawner::_nextbotInfos);
    r.Handler("SpawnRandom", &SimpleNextbotSpawner::SpawnRandom);
}

void SimpleNextbotSpawner::SpawnRandom(int count) {
    // SpawnOne draws from both lists by index, so they must not be empty. A count of 0 or less
    // returns before that check and logs nothing.
    if (count <= 0 || !PooledSpawning::CanSpawn(*this, _spawnPoints, _nextbotInfos, "_nextbotInfos")) return;
    // The first failed spawn ends the group, so fewer than count may appear.
    for (int i = 0; i < count; ++i)
        if (!PooledSpawning::SpawnOne<Nextbot>(*this, PoolType::Nextbot, _spawnPoints, _nextbotInfos,
                                               Nextbot::kBaseSpeed))
            return;
}
