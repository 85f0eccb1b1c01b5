/*
 * Rolls whether the pickup is advertised, then settles a touch by that result: a plain pickup is
 * granted at once, an advertised one goes through the ads manager. Both ways to a reward meet in
 * ComplitedActionReward. Each outcome ends with the object destroyed, so a pickup is used once.
 */
#include "game/player/weapons/WeaponPickable.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/remote_config/RemoteConfigManager.h"

ENGINE_REGISTER(WeaponPickable, "WeaponPickable") {
    r.Field("_info", &WeaponPickable::_info);
    r.Field("_collectFX", &WeaponPickable::_collectFX);
    r.Field("_adIndicator", &WeaponPickable::_adIndicator);
    r.Field("_disableRandomAdOnStart", &WeaponPickable::_disableRandomAdOnStart);
    r.Field("_adChance", &WeaponPickable::_adChance);
    r.Field("_glowFx", &WeaponPickable::_glowFx);
    r.Handler("SetAdChance", &WeaponPickable::SetAdChance);
    r.Handler("SetRandomAdAtStartActive", &WeaponPickable::SetRandomAdAtStartActive);
    r.Handler("OnPickedUp", &WeaponPickable::OnPickedUp);
}

void WeaponPickable::Start() {
    // A chance set before Start is rolled again here unless the start roll is turned off.
    if (!_disableRandomAdOnStart) RecalculateAdFromChance();
}

void WeaponPickable::SetAdChance(float chance) {
    _adChance = chance;
    RecalculateAdFromChance();
}

void WeaponPickable::RecalculateAdFromChance() {
    // With a chance of 0.3 a value of 0.25 makes an ad and 0.31 does not. Without a remote
    // configuration the result is false and no random value is drawn.
    _isAd = RemoteConfigManager::Instance && engine::Random::value() <= _adChance;
    if (engine::GameObject* indicator = _adIndicator.get()) indicator->SetActive(_isAd);
    // Advertised pickups glow red; the colour stays if a later roll clears the ad.
    if (_isAd)
        if (engine::ParticleSystem* glow = GlowFx()) glow->startColor = engine::Color::red();
}

engine::ParticleSystem* WeaponPickable::GlowFx() {
    // The flag limits the child search to one try, even when it finds nothing; a glow set in
    // content skips the search.
    if (!_glowFx && !_glowLookedUp) _glowFx = GetComponentInChildren<engine::ParticleSystem>(true);
    _glowLookedUp = true;
    return _glowFx.get();
}

void WeaponPickable::OnPickedUp() {
    if (!_isAd) {
        ComplitedActionReward();
        return;
    }
    AdsManager* ads = AdsManager::Instance.get();
    // No ads manager means no ad to watch, so the advertised pickup goes without granting its
    // weapon.
    if (!ads) {
        engine::Destroy(gameObject());
        return;
    }
    // The ad answers in a later frame, when the pickup may already be gone with its scene.
    engine::Ref<WeaponPickable> self(this);
    ads->ShowReward(
        [self] {
            if (WeaponPickable* pickup = self.get()) pickup->ComplitedActionReward();
        },
        [self] {
            if (WeaponPickable* pickup = self.get()) engine::Destroy(pickup->gameObject());
        });
}

void WeaponPickable::ComplitedActionReward() {
    // The effect appears one unit above the pickup.
    if (_collectFX)
        engine::Instantiate(_collectFX, transform()->position() + engine::Vector3(0, 1, 0),
                            engine::Quaternion::identity());
    // Runs a copy, so the callback may call Init and replace the stored one. The owner hears of
    // the grant before the event's subscribers do, and both before the removal is requested.
    if (PickupCallback callback = _pickupCallback) callback();
    OnPickedUpEvent.Invoke();
    engine::Destroy(gameObject());
}
