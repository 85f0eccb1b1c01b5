/*
 * Registers the text name and number of each GameMode value.
 */
#include "game/core/scenes/GameMode.h"

ENGINE_DEFINE_ENUM(GameMode, "GameMode", {{"HUMAN", 0}, {"NEXTBOT", 1}, {"AGENTS", 2}, {"TOILETS", 3}});
