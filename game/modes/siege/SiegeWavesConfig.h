#pragma once
// The siege's waves: the countdown between them and the waves in order (the last one repeats).

#include <vector>

#include "engine/core/ScriptableObject.h"
#include "game/modes/siege/SiegeWaveData.h"

class SiegeWavesConfig : public engine::ScriptableObject {
    ENGINE_CLASS(SiegeWavesConfig, engine::ScriptableObject)

  public:
    float timeBetweenWaves = 10;
    std::vector<SiegeWaveData> wavesDataList;

    float GetTimeBetweenWaves() const { return timeBetweenWaves; }
    const std::vector<SiegeWaveData>& GetWavesDataList() const { return wavesDataList; }
};
