/*
 * Runs an endless storm of double lightning flashes. Start records the camera's normal background
 * and puts out the light and the bolts, then launches the Storm routine, which waits a random
 * delay and switches Flash on and off twice. Flash changes the light, the background and one
 * random bolt together, and remembers that bolt so the next call can hide it.
 */
#include "game/player/kit/LightningScript.h"

#include "engine/core/Random.h"
#include "game/core/StaticFunctions.h"

namespace Vellorin::Skelvane::Legacy {

ENGINE_REGISTER(LightningScript, "Vellorin.Skelvane.Legacy.LightningScript") {
    r.Field("lightObject", &LightningScript::lightObject);
    r.Field("mainCamera", &LightningScript::mainCamera);
    r.Field("lightningBackgroundColor", &LightningScript::lightningBackgroundColor);
    r.Field("lightningSprites", &LightningScript::lightningSprites);
    r.Field("thunderSound", &LightningScript::thunderSound);
    r.Field("minIntensity", &LightningScript::minIntensity);
    r.Field("maxIntensity", &LightningScript::maxIntensity);
    r.Field("minSize", &LightningScript::minSize);
    r.Field("maxSize", &LightningScript::maxSize);
    r.Field("lightDuration", &LightningScript::lightDuration);
    r.Field("minDelay", &LightningScript::minDelay);
    r.Field("maxDelay", &LightningScript::maxDelay);
}

void LightningScript::Start() {
    // Has to be read before the first flash overwrites it, as Flash(false) restores this colour.
    if (mainCamera) normalBackground_ = mainCamera->backgroundColor;
    if (lightObject) lightObject->intensity = 0;
    for (auto& sprite : lightningSprites)
        if (sprite) sprite->SetActive(false);
    StartRoutine(Storm());
}

void LightningScript::Flash(bool on) {
    if (lightObject) lightObject->intensity = on ? engine::Random::Range(minIntensity, maxIntensity) : 0;
    if (mainCamera) mainCamera->backgroundColor = on ? lightningBackgroundColor : normalBackground_;
    // The previous bolt is hidden before a new one is drawn, so at most one shows at a time.
    if (shownSprite_) shownSprite_->SetActive(false);
    shownSprite_.reset();
    if (!on) return;
    shownSprite_ = StaticFunctions::GetRandomElement(lightningSprites);
    // Without a bolt the flash still lights the light and the background set above.
    if (!shownSprite_) return;
    engine::Transform* t = shownSprite_->transform();
    t->SetPosition({float(engine::Random::Range(-100, 100)), float(engine::Random::Range(12, 28)), 75});
    const float size = engine::Random::Range(minSize, maxSize);
    t->SetLocalScale({size, size, size});
    // Shown only after it is placed and sized, so it doesn't appear at its old spot.
    shownSprite_->SetActive(true);
}

engine::Routine LightningScript::Storm() {
    while (true) {
        co_await engine::WaitForSeconds{engine::Random::Range(minDelay, maxDelay)};
        // With a lightDuration of 0.05 s, the flashes start at 0 and 0.10 s, the thunder plays
        // with the second, and the next random delay begins at 0.20 s.
        for (int flash = 0; flash < 2; ++flash) {
            Flash(true);
            if (flash == 1 && thunderSound) thunderSound->Play();
            co_await engine::WaitForSeconds{lightDuration};
            Flash(false);
            co_await engine::WaitForSeconds{lightDuration};
        }
    }
}

}  // namespace Vellorin::Skelvane::Legacy
