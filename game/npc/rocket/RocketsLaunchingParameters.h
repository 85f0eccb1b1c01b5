#pragma once
// The timing of one salvo: the wait before its first rocket and the wait between rockets.

#include "engine/core/Registration.h"

struct RocketsLaunchingParameters {
    ENGINE_RECORD(RocketsLaunchingParameters)

    float timeBeforeFirstLaunch = 0;
    float timeBetweenLaunches = 0;
};
