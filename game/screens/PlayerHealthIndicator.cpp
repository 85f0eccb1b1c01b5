/*
 * Supplies the health bar with the current PlayerController's health, or null while there is no
 * player.
 */
#include "game/screens/PlayerHealthIndicator.h"

#include "game/player/controllers/PlayerController.h"

ENGINE_REGISTER(PlayerHealthIndicator, "PlayerHealthIndicator") {}

HealthController* PlayerHealthIndicator::Health() {
    PlayerController* player = PlayerController::Instance.get();
    return player ? player->Health() : nullptr;
}
