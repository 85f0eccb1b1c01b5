/*
 * Ties the target names used in boost assets to the enum's numbers.
 */
#include "game/modes/progression/BoostTarget.h"

ENGINE_DEFINE_ENUM(
    BoostTarget, "BoostTarget",
    {{"Heal", 0}, {"MaxHP", 1}, {"Punch", 2}, {"Kick", 3}, {"Bat", 4}, {"Gun", 5}, {"Splash", 6}})
