/*
 * Runs the story player from set-up to death. Start initialises health and subscribes OnDeath,
 * begins the aim delay, attaches the separate character object through PlayerBody and equips the
 * fixed weapon. Once health reports a death, OnDeath plays the sound, switches the character off,
 * leaves a body in its place and asks for the restart panel. The accessors look a companion up on
 * first use and keep it; those for the character object depend on _fpsCharacter being set.
 */
#include "game/player/controllers/PlayerStoryController.h"

#include "engine/core/StaticReset.h"
#include "engine/log/Debug.h"
#include "game/core/MyUtility.h"
#include "game/core/audio/AudioManager.h"
#include "game/player/controllers/PlayerBody.h"
#include "game/player/controllers/PlayerPanels.h"
#include "game/screens/StoryRestartPanel.h"

namespace sk = Vellorin::Skelvane;

engine::Ref<PlayerStoryController> PlayerStoryController::Instance;

ENGINE_ON_TEST_RESET() {
    PlayerStoryController::Instance.reset();
}

ENGINE_REGISTER(PlayerStoryController, "PlayerStoryController") {
    r.Field("_weapon", &PlayerStoryController::_weapon);
    r.Field("_maxHp", &PlayerStoryController::_maxHp);
    r.Field("_aimEnableDelay", &PlayerStoryController::_aimEnableDelay);
    r.Field("_ragdollHitForce", &PlayerStoryController::_ragdollHitForce);
    r.Field("_humanRagdollPrefab", &PlayerStoryController::_humanRagdollPrefab);
    r.Field("_deathSound", &PlayerStoryController::_deathSound);
    r.Field("_fpsCharacter", &PlayerStoryController::_fpsCharacter);
    r.Handler("EquipWeapon", &PlayerStoryController::EquipWeapon);
    r.Handler("Show", &PlayerStoryController::Show);
    r.Handler("Hide", &PlayerStoryController::Hide);
}

SimpleFollowTarget* PlayerStoryController::FollowTarget() {
    // A failed lookup leaves the reference empty, so the next call searches again, and callers
    // have to expect null. The accessors below follow the same pattern.
    if (!_followTarget) _followTarget = GetComponent<SimpleFollowTarget>();
    return _followTarget.get();
}

MyCustomInput::AimRaycast* PlayerStoryController::AimRaycast() {
    if (!_aimRaycast) _aimRaycast = GetComponent<MyCustomInput::AimRaycast>();
    return _aimRaycast.get();
}

HealthController* PlayerStoryController::Health() {
    if (!_health) _health = GetComponent<HealthController>();
    return _health.get();
}

::CombatTarget* PlayerStoryController::CombatTarget() {
    if (!_combatTarget) _combatTarget = GetComponent<::CombatTarget>();
    return _combatTarget.get();
}

::PlayerInteract* PlayerStoryController::PlayerInteract() {
    if (!_playerInteract) _playerInteract = GetComponent<::PlayerInteract>();
    return _playerInteract.get();
}

sk::Character* PlayerStoryController::InfCharacter() {
    // Searched on the character object, not on this one, so without _fpsCharacter there is nothing
    // to search and the result stays null.
    if (!_infCharacter && _fpsCharacter) _infCharacter = _fpsCharacter->GetComponent<sk::Character>();
    return _infCharacter.get();
}

engine::Transform* PlayerStoryController::CharacterTransform() {
    sk::Character* character = InfCharacter();
    return character ? character->transform() : nullptr;
}

engine::CharacterController* PlayerStoryController::FpsCharacterController() {
    if (!_fpsCharacterController && _fpsCharacter)
        _fpsCharacterController = _fpsCharacter->GetComponent<engine::CharacterController>();
    return _fpsCharacterController.get();
}

void PlayerStoryController::Awake() {
    Instance = this;
}

void PlayerStoryController::Start() {
    if (HealthController* health = Health()) {
        // Health is initialised before OnDeath is subscribed, so nothing raised during Init can
        // count as a death, and before it is handed to AttachCharacter.
        health->Init(float(_maxHp));
        health->DeathEvent.Subscribe(this, [this] { OnDeath(); });
    } else {
        engine::Debug::LogError("PlayerStoryController on '{}' has no HealthController",
                                gameObject()->name());
    }
    // Runs alongside the rest of Start: the character and its weapon are set up without waiting
    // for the aim delay.
    StartRoutine(EnableAimAfterDelay());
    PlayerBody::AttachCharacter(_fpsCharacter.get(), Health(), FollowTarget(), CombatTarget());
    EquipWeapon(_weapon.get());
}

engine::Routine PlayerStoryController::EnableAimAfterDelay() {
    co_await MyUtility::GetWait(_aimEnableDelay);
    // The aim ray is looked up only after the wait, and a player without one is passed over
    // silently.
    if (MyCustomInput::AimRaycast* aim = AimRaycast()) aim->SetEnabled(true);
}

void PlayerStoryController::EquipWeapon(WeaponInfo* weaponInfo) {
    // Checked before the weapon, so a player without a character object returns without logging an
    // error.
    if (!_fpsCharacter) return;
    if (!weaponInfo) {
        engine::Debug::LogError("PlayerStoryController on '{}' was given no weapon to equip",
                                gameObject()->name());
        return;
    }
    if (sk::Character* character = InfCharacter()) {
        // The character is told the weapon by inventory index, not by reference, so the index has
        // to fit this character's own inventory.
        character->EquipWeapon(weaponInfo->InventoryIndex());
        character->ShowWeapon();
    }
}

void PlayerStoryController::OnDeath() {
    if (AudioManager* audio = AudioManager::Instance.get())
        if (AudioClipSO* sound = _deathSound.get()) audio->PlaySound(sound);
    // Switched off before the body is spawned, so the ragdoll does not appear while the living
    // character is still active.
    if (engine::GameObject* character = _fpsCharacter.get()) character->SetActive(false);
    PlayerBody::SpawnDeathBody(_ragdoll, _humanRagdollPrefab.get(), transform(), _ragdollHitForce);
    PlayerPanels::Show<StoryRestartPanel>(this);
}

void PlayerStoryController::SetPosition(engine::Vector3 position) {
    PlayerBody::MoveCharacter(_fpsCharacter.get(), FpsCharacterController(), position);
}
