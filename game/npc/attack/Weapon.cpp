/*
 * Runs a burst as a routine and the rest after it as a timer. Attack starts AttackRoutine, which
 * calls FireShot for each shot; StartDelay then moves the weapon from burst to rest, and Update
 * counts the rest down until IsReady holds again. A burst cut short goes through the same
 * StartDelay but does not raise AttackEndEvent.
 */
#include "game/npc/attack/Weapon.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/core/MyUtility.h"
#include "game/npc/attack/MyProjectile.h"
#include "game/player/kit/ProjectileInfo.h"

namespace MyWeapon {

void Weapon::Attack(engine::Transform* target) {
    if (!IsReady()) return;
    if (!_weaponInfo) {
        engine::Debug::LogError("{}: MyWeapon.Weapon has no _weaponInfo; it cannot attack", DebugPath());
        return;
    }
    _target = target;
    _isAttackProgress = true;
    _attackRoutine = StartRoutine(AttackRoutine());
}

void Weapon::StartDelay() {
    _isDelay = true;
    _isAttackProgress = false;
    _delayTimer = _weaponInfo->AttackDelay();
}

void Weapon::ForceStop() {
    // This does not depend on a running burst: stopping an idle weapon makes it rest too, and
    // stopping a resting one starts its rest over.
    StartDelay();
    if (_attackRoutine) {
        StopRoutine(_attackRoutine);
        _attackRoutine = {};
    }
}

engine::Routine Weapon::AttackRoutine() {
    const int shots = _weaponInfo->AttackShotsCount();
    for (int shot = 0; shot < shots; ++shot) {
        if (!FireShot()) co_return;
        // The wait follows the last shot too: 3 shots with a FireDelay of 0.2 s end the burst
        // about 0.6 s after the first shot, and the rest begins only then.
        co_await MyUtility::GetWait(_weaponInfo->FireDelay());
    }
    // The handle is cleared and the rest started before the event goes out, so a listener finds
    // the weapon already resting, and one that calls ForceStop does not stop the routine it is
    // being called from.
    _attackRoutine = {};
    StartDelay();
    AttackEndEvent.Invoke();
}

bool Weapon::FireShot() {
    engine::Transform* target = _target.get();
    if (!target) {
        // The burst ends here, from inside its own routine: start the rest without stopping the routine.
        _attackRoutine = {};
        StartDelay();
        return false;
    }
    ::ProjectileInfo* info = _weaponInfo->ProjectileInfo();
    if (!_muzzleTransform || !info || !info->_projectilePrefab) {
        engine::Debug::LogError(
            "{}: MyWeapon.Weapon needs _muzzleTransform and a ProjectileInfo with a "
            "_projectilePrefab; the burst stops",
            DebugPath());
        _attackRoutine = {};
        StartDelay();
        return false;
    }
    const float spread = _weaponInfo->Spread();
    const engine::Vector3 u = engine::Random::insideUnitSphere();
    // Each component of u lies between -1 and 1, so Spread is the largest turn in degrees about
    // either axis: with a Spread of 4, u.x = 0.5 and u.y = -0.25 give turns of 2 and -1 degrees.
    const engine::Quaternion spreadRotation = engine::Quaternion::Euler(u.x * spread, u.y * spread, 0);

    const engine::Vector3 muzzle = _muzzleTransform->position();
    const engine::Vector3 aim = (target->position() - muzzle).normalized();
    const engine::Vector3 shotDirection = spreadRotation * aim;
    const engine::Quaternion rotation = engine::Quaternion::LookRotation(shotDirection);

    MyProjectile* projectile = engine::Instantiate(info->_projectilePrefab, muzzle, rotation);
    projectile->SetTransform(muzzle, rotation);
    projectile->Init(info, _weaponInfo->ProjectileImpulse());

    if (engine::GameObject* flash = _muzzleFlashFX.get()) {
        flash->SetActive(true);
        // Half the wait between shots, so the flash goes dark before the next one: a FireDelay of
        // 0.2 s shows it for 0.1 s. Update runs this timer apart from the burst, so the flash of a
        // stopped burst is hidden too.
        _flashTimer = _weaponInfo->FireDelay() * 0.5f;
    }
    if (AudioPlayer3D* sound = _fireShotSoundPlayer.get()) sound->Play();
    ShotFireEvent.Invoke();
    return true;
}

void Weapon::OnDisable() {
    // Deactivation ends the burst routine; without this the weapon would wait for it forever.
    if (_isAttackProgress) ForceStop();
}

void Weapon::Update() {
    const float dt = engine::Time::deltaTime();
    if (_flashTimer > 0) {
        _flashTimer -= dt;
        if (_flashTimer <= 0) {
            if (engine::GameObject* flash = _muzzleFlashFX.get()) flash->SetActive(false);
        }
    }
    // The rest ends only here, so even an attack delay of 0 keeps the weapon busy until the next
    // Update.
    if (!_isAttackProgress && _isDelay) {
        _delayTimer -= dt;
        if (_delayTimer <= 0) _isDelay = false;
    }
}

}  // namespace MyWeapon

ENGINE_REGISTER(MyWeapon::Weapon, "MyWeapon.Weapon") {
    using C = MyWeapon::Weapon;
    r.Field("_weaponInfo", &C::_weaponInfo);
    r.Field("_muzzleTransform", &C::_muzzleTransform);
    r.Field("_muzzleFlashFX", &C::_muzzleFlashFX);
    r.Field("_fireShotSoundPlayer", &C::_fireShotSoundPlayer);
}
