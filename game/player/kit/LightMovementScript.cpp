/*
 * Moves a light slowly toward changing random points around its start and varies its brightness
 * with Perlin noise. A routine picks the points while Update does the moving and the flicker.
 */
#include "game/player/kit/LightMovementScript.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace Vellorin::Skelvane::Legacy {

ENGINE_REGISTER(LightMovementScript, "Vellorin.Skelvane.Legacy.LightMovementScript") {
    r.Field("minIntensity", &LightMovementScript::minIntensity);
    r.Field("maxIntensity", &LightMovementScript::maxIntensity);
}

void LightMovementScript::Start() {
    light_ = engine::Ref(GetComponent<engine::Light>());
    // Set before the routine starts, because PickTargets offsets from start_.
    start_ = target_ = transform()->position();
    // A random noise row lets several lights flicker out of step.
    seed_ = engine::Random::Range(0.0f, 25000.0f);
    StartRoutine(PickTargets());
}

engine::Routine LightMovementScript::PickTargets() {
    while (true) {
        // Offsetting from start_ rather than the current position keeps the light from wandering
        // off.
        target_ = start_ + engine::Random::insideUnitSphere();
        co_await engine::WaitForSeconds{0.1f};
    }
}

void LightMovementScript::Update() {
    engine::Transform* self = transform();
    // A frame of 0.02 s covers 0.004 of the remaining distance. The clamp prevents overshooting
    // after a very long frame.
    const float step = engine::Mathf::Clamp01(engine::Time::deltaTime() * 0.2f);
    self->SetPosition(self->position() + (target_ - self->position()) * step);
    if (light_) {
        const float noise = engine::Mathf::Clamp01(engine::Mathf::PerlinNoise(seed_, engine::Time::time()));
        light_->intensity = minIntensity + noise * (maxIntensity - minIntensity);
    }
}

}  // namespace Vellorin::Skelvane::Legacy
