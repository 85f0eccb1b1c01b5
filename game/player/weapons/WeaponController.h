#pragma once
// The scene's start weapons and the two switches about arming the player when it spawns, which the player
// controller and the weapon panels read.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/player/kit/WeaponInfo.h"

class WeaponController : public engine::Behaviour {
    ENGINE_CLASS(WeaponController, engine::Behaviour)

  public:
    // The latest controller created.
    static engine::Ref<WeaponController> Instance;

    // Content.
    std::vector<engine::Ref<WeaponInfo>> _baseWeapons;
    engine::Ref<WeaponInfo> _unarmedWeapon;

    // A uniformly random start weapon; null (logged) when the list holds none.
    WeaponInfo* GetRandomBaseWeapon() const;
    WeaponInfo* UnarmedWeapon() const { return _unarmedWeapon.get(); }

    // Whether the next spawn is armed although the unarmed start is on; set by the weapon panels, cleared
    // once a spawn has used it.
    static bool IsArmedOnSpawn() { return _isArmedOnSpawn; }
    static void SetArmedState(bool armed) { _isArmedOnSpawn = armed; }
    // Players spawn with the unarmed weapon unless armed for the spawn. Off unless a build switches it on.
    static bool IsUnarmedStartFeature() { return _isUnarmedStartFeature; }
    static void SetUnarmedStartFeature(bool on) { _isUnarmedStartFeature = on; }

  protected:
    void Awake() override;

  private:
    friend struct WeaponControllerReset;
    static inline bool _isArmedOnSpawn = false;
    static inline bool _isUnarmedStartFeature = false;
};
