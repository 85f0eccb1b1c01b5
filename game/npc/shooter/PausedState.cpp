/*
 * Entering stops movement, navigation and fire; leaving restores navigation alone, so whichever
 * state follows has to start shooting and set a destination itself.
 */
#include "game/npc/shooter/PausedState.h"

#include "game/npc/shooter/ShooterContext.h"

namespace Scripts::NPC::Shooter {

void PausedState::OnStart() {
    if (MyNpc::NavigationMovement* movement = Context->GetNavigationMovement()) {
        movement->Stop();
        movement->Disable();
    }
    if (ShooterAim* aim = Context->GetShooterAim()) aim->StopShooting();
}

void PausedState::OnFinish() {
    if (MyNpc::NavigationMovement* movement = Context->GetNavigationMovement()) movement->EnableNavigation();
}

}  // namespace Scripts::NPC::Shooter
