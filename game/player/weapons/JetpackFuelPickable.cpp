/*
 * Gives the fuel to the movement of the current player instance. Without a player or movement the
 * fuel is lost, since PickUp has already run the effect and the removal by then.
 */
#include "game/player/weapons/JetpackFuelPickable.h"

#include "game/player/controllers/PlayerController.h"
#include "game/player/kit/Movement.h"

ENGINE_REGISTER(JetpackFuelPickable, "JetpackFuelPickable") {
    r.Field("fuelOnPickUp", &JetpackFuelPickable::fuelOnPickUp);
}

void JetpackFuelPickable::OnPickUp() {
    PlayerController* player = PlayerController::Instance.get();
    if (!player) return;
    if (Vellorin::Skelvane::Movement* movement = player->Movement()) movement->AddJetpackFuel(fuelOnPickUp);
}
