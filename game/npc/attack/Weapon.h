#pragma once
// The NPC firearm: told to attack a transform, it fires a burst of physical projectiles at it, each with a
// little random spread, a muzzle flash and a shot sound, then rests for the weapon's attack delay before it
// is ready again. Bursts and rests run on game time.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/core/audio/AudioPlayer3D.h"
#include "game/npc/attack/MyWeaponInfo.h"

namespace MyWeapon {

class Weapon : public engine::Behaviour {
    ENGINE_CLASS(Weapon, engine::Behaviour)

  public:
    // Content.
    engine::Ref<MyWeaponInfo> _weaponInfo;
    engine::Ref<engine::Transform> _muzzleTransform;
    engine::Ref<engine::GameObject> _muzzleFlashFX;   // optional
    engine::Ref<AudioPlayer3D> _fireShotSoundPlayer;  // optional

    // The end of a full burst (not of one stopped early), and every shot.
    engine::Event<> AttackEndEvent;
    engine::Event<> ShotFireEvent;

    // Neither a burst nor the rest after one is running.
    bool IsReady() const { return !_isAttackProgress && !_isDelay; }
    // Starts a burst at the target; ignored while the weapon is not ready.
    void Attack(engine::Transform* target);
    // Ends a burst at once, silently, and starts the rest.
    void ForceStop();

  protected:
    void Update() override;
    void OnDisable() override;

  private:
    engine::Routine AttackRoutine();
    // Fires one shot; false when the target is gone and the burst was stopped instead.
    bool FireShot();
    void StartDelay();

    engine::Ref<engine::Transform> _target;
    bool _isAttackProgress = false;
    bool _isDelay = false;
    float _delayTimer = 0;
    engine::RoutineHandle _attackRoutine;
    float _flashTimer = 0;  // game seconds until the shown muzzle flash is hidden
};

}  // namespace MyWeapon
