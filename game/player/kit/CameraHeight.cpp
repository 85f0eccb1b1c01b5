/*
 * Each frame eases the stored height toward its target and writes it to this object's local
 * position. Without a controller it logs the problem every frame and leaves the holder where it
 * is.
 */
#include "game/player/kit/CameraHeight.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CharacterController.h"
#include "game/player/kit/Log.h"

namespace Vellorin::Skelvane {

void CameraHeight::Update() {
    engine::CharacterController* controller = characterController.get();
    if (!controller) {
        // The kit's missing-references line, naming this object where it would name the component too.
        Log::kill(fmt::format(
            "{} on \"{}\" has missing references and will not work correctly. Please fix the references.",
            gameObject()->name(), gameObject()->name()));
        return;
    }
    // At 60 frames per second the default speed gives a share of 12 / 60 = 0.2, so with a
    // controller height of 1 the value goes from 1.8 to 1.62 on the way to 0.9. The clamp stops a
    // long frame from overshooting.
    height = engine::Mathf::Lerp(height, controller->height() * 0.9f,
                                 engine::Mathf::Clamp01(interpolationSpeed * engine::Time::deltaTime()));
    // Replaces the whole local position, so a sideways or forward offset on this object would be
    // reset to zero.
    transform()->SetLocalPosition(engine::Vector3::up() * height);
}

}  // namespace Vellorin::Skelvane

ENGINE_REGISTER(Vellorin::Skelvane::CameraHeight, "Vellorin.Skelvane.CameraHeight") {
    using C = Vellorin::Skelvane::CameraHeight;
    r.Field("characterController", &C::characterController);
    r.Field("interpolationSpeed", &C::interpolationSpeed);
    r.Field("height", &C::height);
}
