/*
 * Registers the pause between waves and the wave list as content.
 */
#include "game/modes/siege/SiegeWavesConfig.h"

ENGINE_REGISTER(SiegeWavesConfig, "SiegeWavesConfig") {
    r.Field("timeBetweenWaves", &SiegeWavesConfig::timeBetweenWaves);
    r.Field("wavesDataList", &SiegeWavesConfig::wavesDataList);
}
