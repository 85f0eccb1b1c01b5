#include "tests/game/player/support/KitStandIns.h"

#include "engine/core/Time.h"

ENGINE_REGISTER(kittest::StandInCharacter, "KitTest.StandInCharacter") {}
ENGINE_REGISTER(kittest::StandInScope, "KitTest.StandInScope") {}
ENGINE_REGISTER(kittest::StandInAttachments, "KitTest.StandInAttachments") {}
ENGINE_REGISTER(kittest::StandInWeapon, "KitTest.StandInWeapon") {}
ENGINE_REGISTER(kittest::StandInMovement, "KitTest.StandInMovement") {}

namespace kittest {

void StandInWeapon::Fire(float spreadMultiplier) {
    shotTimes.push_back(engine::Time::time());
    spreads.push_back(spreadMultiplier);
    // An empty weapon still logs the shot, but its count stops at zero.
    if (ammunition > 0) --ammunition;
}

}  // namespace kittest
