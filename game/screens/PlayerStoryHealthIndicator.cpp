/*
 * Supplies the health bar with the current PlayerStoryController's health, or null while there is
 * no story player.
 */
#include "game/screens/PlayerStoryHealthIndicator.h"

#include "game/player/controllers/PlayerStoryController.h"

ENGINE_REGISTER(PlayerStoryHealthIndicator, "PlayerStoryHealthIndicator") {}

HealthController* PlayerStoryHealthIndicator::Health() {
    PlayerStoryController* player = PlayerStoryController::Instance.get();
    return player ? player->Health() : nullptr;
}
