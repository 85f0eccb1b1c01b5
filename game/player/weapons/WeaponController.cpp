/*
 * Publishes the controller through the static Instance in Awake and draws start weapons from its
 * list. Instance and the two switches are static, so they outlast any one controller and are put
 * back by the test reset.
 */
#include "game/player/weapons/WeaponController.h"

#include "engine/core/Random.h"
#include "engine/core/StaticReset.h"
#include "engine/log/Debug.h"

engine::Ref<WeaponController> WeaponController::Instance;

// A friend of the controller, because the switches are private. A new static needs a line here, or
// its value carries over between tests.
struct WeaponControllerReset {
    static void Run() {
        WeaponController::Instance.reset();
        WeaponController::_isArmedOnSpawn = false;
        WeaponController::_isUnarmedStartFeature = false;
    }
};

ENGINE_ON_TEST_RESET() {
    WeaponControllerReset::Run();
}

ENGINE_REGISTER(WeaponController, "WeaponController") {
    r.Field("_baseWeapons", &WeaponController::_baseWeapons);
    r.Field("_unarmedWeapon", &WeaponController::_unarmedWeapon);
}

void WeaponController::Awake() {
    Instance = this;
}

WeaponInfo* WeaponController::GetRandomBaseWeapon() const {
    if (_baseWeapons.empty()) {
        engine::Debug::LogError("WeaponController on '{}' has no base weapons to start with",
                                gameObject()->name());
        return nullptr;
    }
    // The upper bound is excluded, so three weapons give indices 0 to 2. An empty entry in the
    // list gives null without a log.
    return _baseWeapons[size_t(engine::Random::Range(0, int(_baseWeapons.size())))].get();
}
