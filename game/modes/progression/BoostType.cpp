/*
 * Ties the type names used in boost assets to the enum's numbers.
 */
#include "game/modes/progression/BoostType.h"

ENGINE_DEFINE_ENUM(
    BoostType, "BoostType",
    {{"None", 0}, {"Ability", 1}, {"Power", 2}, {"Cooldown", 3}, {"Durability", 4}, {"Range", 5}})
