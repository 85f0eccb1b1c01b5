/*
 * Registers both waits, in seconds, so launchers and requesters can set them in content.
 */
#include "game/npc/rocket/RocketsLaunchingParameters.h"

ENGINE_REGISTER_RECORD(RocketsLaunchingParameters, "RocketsLaunchingParameters") {
    r.Field("timeBeforeFirstLaunch", &RocketsLaunchingParameters::timeBeforeFirstLaunch);
    r.Field("timeBetweenLaunches", &RocketsLaunchingParameters::timeBetweenLaunches);
}
