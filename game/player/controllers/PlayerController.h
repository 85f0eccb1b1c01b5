#pragma once
// The human player of the sandbox, the siege and the human and agent versus modes. It sits on the player
// object beside the player's health, combat target, follow target and aim ray, and owns a separate
// first-person character object, which it detaches on the first frame and lets the player object follow.
// It equips the start weapon or chooses the wand, switches between the two (also on the F key), turns
// death into a ragdoll body and revives the player at its start position.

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
#include "game/player/input/AimRaycast.h"
#include "game/player/kit/Character.h"
#include "game/player/kit/Movement.h"
#include "game/player/kit/WeaponInfo.h"
#include "game/player/wand/MagicWand.h"

class PlayerController : public engine::Behaviour {
    ENGINE_CLASS(PlayerController, engine::Behaviour)

  public:
    // The latest controller created (no duplicate check).
    static engine::Ref<PlayerController> Instance;

    // Seconds of game time the player stays out of the death body before the sandbox revives it.
    static constexpr float kSandboxReviveDelay = 2;
    // Seconds of game time before a revive panel shows after a death outside the sandbox.
    static constexpr float kRevivePanelDelay = 2;

    // Content.
    float _reviveInvulnerableTime = 3;
    int _maxHp = 0;
    float _aimEnableDelay = 0;
    float _ragdollHitForce = 0;
    engine::Ref<RagdollController> _humanRagdollPrefab;  // template
    engine::Ref<RagdollController> _agentRagdollPrefab;  // template
    engine::Ref<AudioClipSO> _deathSound;
    engine::Ref<engine::GameObject> _fpsCharacter;
    bool _isStartWithWand = false;
    bool _disableShowingToolAtStart = false;
    bool _disableEquipWeaponOnSpawned = false;
    bool _useCustomWeaponAtStart = false;
    engine::Ref<WeaponInfo> _customWeaponInfo;
    bool _isSiegeMode = false;
    float _wandAppearDelay = 0;
    engine::Ref<MagicWand> _wand;

    // Companions, found on first use: on the player object, or on the character object.
    SimpleFollowTarget* FollowTarget();
    MyCustomInput::AimRaycast* AimRaycast();
    HealthController* Health();
    ::CombatTarget* CombatTarget();
    Vellorin::Skelvane::Character* InfCharacter();
    Vellorin::Skelvane::Movement* Movement();
    engine::CharacterController* FpsCharacterController();
    MagicWand* Wand() const { return _wand.get(); }
    engine::Transform* CharacterTransform();

    // Whether the wand, not the gun, is the chosen device (the wand shows only after its delay).
    bool IsWand() const { return _isWand; }
    // The current death body; null while alive.
    RagdollController* Ragdoll() const { return _ragdoll.get(); }
    engine::Vector3 StartPosition() const { return _startPosition; }

    void ShowWeapon();
    void ShowWand();
    void SwitchDevice();
    // Equips and shows a weapon; nothing without the character object or a weapon.
    void EquipWeapon(WeaponInfo* weaponInfo);
    // Back at the start position with full health, briefly invulnerable, armed as at spawn.
    void RevivePlayer();
    void Show();
    void Hide();
    // Moves the character object, its capsule controller switched off for the move.
    void SetPosition(engine::Vector3 position);

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void SetUpCharacter();
    // True when the scene handed out the wand instead (the sandbox).
    bool EquipWeaponOnPlayerSpawned();
    void ShowControlsBlock(bool tools);
    WeaponInfo* StartWeapon();
    void OnDeath();
    void SpawnRagdoll();
    void RespawnCharacter();
    engine::Routine EnableAimAfterDelay();
    engine::Routine ShowWandAfterDelay();
    engine::Routine ReviveAfterDelay();
    engine::Routine EndInvulnerabilityAfterDelay();

    engine::Vector3 _startPosition;
    engine::Ref<SimpleFollowTarget> _followTarget;
    engine::Ref<MyCustomInput::AimRaycast> _aimRaycast;
    engine::Ref<HealthController> _health;
    engine::Ref<::CombatTarget> _combatTarget;
    engine::Ref<Vellorin::Skelvane::Character> _infCharacter;
    engine::Ref<Vellorin::Skelvane::Movement> _movement;
    engine::Ref<engine::CharacterController> _fpsCharacterController;
    engine::Ref<RagdollController> _ragdoll;
    bool _isWand = false;
    // Hide took the detached character down with the player object; Show brings it back.
    bool _characterHidden = false;
    engine::RoutineHandle _wandRoutine;
};
