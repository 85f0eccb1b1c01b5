/*
 * Turns the object a little each frame, scaled by the frame time so the speed does not depend on
 * the frame rate: at 360 degrees per second, a 0.02 s frame turns it 7.2 degrees.
 */
#include "game/player/kit/PropellerRotateTovra.h"

#include "engine/core/Time.h"

namespace Vellorin::Skelvane::Legacy {

ENGINE_REGISTER(PropellerRotateTovra, "Vellorin.Skelvane.Legacy.PropellerRotateTovra") {
    r.Field("rotationSpeed", &PropellerRotateTovra::rotationSpeed);
}

void PropellerRotateTovra::Update() {
    transform()->Rotate({0, 0, rotationSpeed * engine::Time::deltaTime()});
}

}  // namespace Vellorin::Skelvane::Legacy
