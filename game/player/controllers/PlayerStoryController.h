#pragma once
// The player of story levels: the same first-person character set-up as the human player, one fixed
// weapon, and no revive. Death leaves a ragdoll body and shows the restart panel at once.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterController.h"
#include "game/core/SimpleFollowTarget.h"
#include "game/core/audio/AudioClipSO.h"
#include "game/core/combat/CombatTarget.h"
#include "game/core/combat/HealthController.h"
#include "game/npc/ragdoll/RagdollController.h"
#include "game/player/controllers/PlayerInteract.h"
#include "game/player/input/AimRaycast.h"
#include "game/player/kit/Character.h"
#include "game/player/kit/WeaponInfo.h"

class PlayerStoryController : public engine::Behaviour {
    ENGINE_CLASS(PlayerStoryController, engine::Behaviour)

  public:
    // The latest controller created.
    static engine::Ref<PlayerStoryController> Instance;

    // Content.
    engine::Ref<WeaponInfo> _weapon;
    int _maxHp = 0;
    float _aimEnableDelay = 0;
    float _ragdollHitForce = 0;
    engine::Ref<RagdollController> _humanRagdollPrefab;  // template
    engine::Ref<AudioClipSO> _deathSound;
    engine::Ref<engine::GameObject> _fpsCharacter;

    // Companions, found on first use: on the player object, or on the character object.
    SimpleFollowTarget* FollowTarget();
    MyCustomInput::AimRaycast* AimRaycast();
    HealthController* Health();
    ::CombatTarget* CombatTarget();
    Vellorin::Skelvane::Character* InfCharacter();
    engine::Transform* CharacterTransform();
    engine::CharacterController* FpsCharacterController();
    ::PlayerInteract* PlayerInteract();

    // The current death body; null while alive.
    RagdollController* Ragdoll() const { return _ragdoll.get(); }

    // Equips and shows a weapon; nothing without the character object or a weapon.
    void EquipWeapon(WeaponInfo* weaponInfo);
    void Show() { gameObject()->SetActive(true); }
    void Hide() { gameObject()->SetActive(false); }
    // Moves the character object, its capsule controller switched off for the move.
    void SetPosition(engine::Vector3 position);

  protected:
    void Awake() override;
    void Start() override;

  private:
    void OnDeath();
    engine::Routine EnableAimAfterDelay();

    engine::Ref<SimpleFollowTarget> _followTarget;
    engine::Ref<MyCustomInput::AimRaycast> _aimRaycast;
    engine::Ref<HealthController> _health;
    engine::Ref<::CombatTarget> _combatTarget;
    engine::Ref<::PlayerInteract> _playerInteract;
    engine::Ref<Vellorin::Skelvane::Character> _infCharacter;
    engine::Ref<engine::CharacterController> _fpsCharacterController;
    engine::Ref<RagdollController> _ragdoll;
};
