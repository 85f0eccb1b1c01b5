#pragma once
// A weapon lying in the level. Touching it grants the weapon, or, when the pickup is advertised, first
// asks for a rewarded ad: a watched ad grants it, anything else removes the pickup without a reward.
// Whether it is advertised is rolled from its ad chance, only while a remote configuration is running.

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/player/kit/WeaponInfo.h"

class WeaponPickable : public engine::Behaviour {
    ENGINE_CLASS(WeaponPickable, engine::Behaviour)

  public:
    using PickupCallback = std::function<void()>;

    // Raised when the weapon is granted, just before the pickup goes.
    engine::Event<> OnPickedUpEvent;

    // Content.
    engine::Ref<WeaponInfo> _info;
    engine::Ref<engine::GameObject> _collectFX;  // template
    engine::Ref<engine::GameObject> _adIndicator;
    bool _disableRandomAdOnStart = false;
    float _adChance = 0.3f;
    engine::Ref<engine::ParticleSystem> _glowFx;  // found among the children when left empty

    WeaponInfo* Info() const { return _info.get(); }
    bool IsAd() const { return _isAd; }

    // The owner's callback, run when the weapon is granted.
    void Init(PickupCallback pickupCallback) { _pickupCallback = std::move(pickupCallback); }
    // A new chance, rolled at once.
    void SetAdChance(float chance);
    void SetRandomAdAtStartActive(bool active) { _disableRandomAdOnStart = !active; }
    // The player touched it.
    void OnPickedUp();

  protected:
    void Start() override;

  private:
    void RecalculateAdFromChance();
    // Grants the weapon: effect, callback, event, removal.
    void ComplitedActionReward();
    engine::ParticleSystem* GlowFx();

    bool _isAd = false;
    bool _glowLookedUp = false;
    PickupCallback _pickupCallback;
};
