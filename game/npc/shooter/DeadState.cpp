/*
 * Does all its work on entry: halts the movement, then takes the shooter off the spawn registry.
 * It has no tick, so it never switches to another state itself.
 */
#include "game/npc/shooter/DeadState.h"

#include "engine/log/Debug.h"
#include "game/modes/sandbox/SpawnMeManager.h"
#include "game/npc/shooter/ShooterContext.h"

namespace Scripts::NPC::Shooter {

void DeadState::OnStart() {
    if (MyNpc::NavigationMovement* movement = Context->GetNavigationMovement()) movement->Stop();
    WandMe* wandMe = Context->GetWandMe();
    // A shooter without this component has nothing to unregister.
    if (!wandMe) return;
    if (SpawnMeManager* registry = SpawnMeManager::Instance.get())
        registry->UnregisterWandMe(wandMe);
    else
        engine::Debug::LogError("Shooter '{}' died in a scene without a SpawnMeManager to unregister from",
                                Context->gameObject()->name());
}

}  // namespace Scripts::NPC::Shooter
