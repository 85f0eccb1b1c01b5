/*
 * Controls the human player, made of a player object, a detached first-person character that the
 * object follows, and two devices, weapon and wand. Start wires health, character and wand and
 * picks the first device; after that ShowWeapon and ShowWand switch between them and _isWand holds
 * the current choice. The health controller's death event swaps the character for a ragdoll and
 * leads to a timed revive in a sandbox scene or to a revive panel elsewhere. RevivePlayer then
 * removes the body and brings the character back at the start position. SceneCarController hides,
 * moves and shows the player through the methods at the end.
 */
#include "game/player/controllers/PlayerController.h"

#include "engine/core/Instantiate.h"
#include "engine/core/StaticReset.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "game/core/MyUtility.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/scenes/GameModeManager.h"
#include "game/player/controllers/PlayerBody.h"
#include "game/player/controllers/PlayerControllerLocator.h"
#include "game/player/controllers/PlayerPanels.h"
#include "game/player/wand/MagicWandController.h"
#include "game/player/weapons/WeaponController.h"
#include "game/screens/GamePanel.h"
#include "game/screens/RevivePanel.h"
#include "game/screens/SandboxGamePanel.h"
#include "game/screens/SandboxManager.h"
#include "game/screens/SiegeGamePanel.h"
#include "game/screens/WeaponRespawnPanel.h"
#include "game/services/ads/AdsManager.h"

namespace sk = Vellorin::Skelvane;

engine::Ref<PlayerController> PlayerController::Instance;

// Without this the static reference would carry over from one test to the next.
ENGINE_ON_TEST_RESET() {
    PlayerController::Instance.reset();
}

ENGINE_REGISTER(PlayerController, "PlayerController") {
    r.Field("_reviveInvulnerableTime", &PlayerController::_reviveInvulnerableTime);
    r.Field("_maxHp", &PlayerController::_maxHp);
    r.Field("_aimEnableDelay", &PlayerController::_aimEnableDelay);
    r.Field("_ragdollHitForce", &PlayerController::_ragdollHitForce);
    r.Field("_humanRagdollPrefab", &PlayerController::_humanRagdollPrefab);
    r.Field("_agentRagdollPrefab", &PlayerController::_agentRagdollPrefab);
    r.Field("_deathSound", &PlayerController::_deathSound);
    r.Field("_fpsCharacter", &PlayerController::_fpsCharacter);
    r.Field("_isStartWithWand", &PlayerController::_isStartWithWand);
    r.Field("_disableShowingToolAtStart", &PlayerController::_disableShowingToolAtStart);
    r.Field("_disableEquipWeaponOnSpawned", &PlayerController::_disableEquipWeaponOnSpawned);
    r.Field("_useCustomWeaponAtStart", &PlayerController::_useCustomWeaponAtStart);
    r.Field("_customWeaponInfo", &PlayerController::_customWeaponInfo);
    r.Field("_isSiegeMode", &PlayerController::_isSiegeMode);
    r.Field("_wandAppearDelay", &PlayerController::_wandAppearDelay);
    r.Field("_wand", &PlayerController::_wand);
    r.Handler("ShowWeapon", &PlayerController::ShowWeapon);
    r.Handler("ShowWand", &PlayerController::ShowWand);
    r.Handler("SwitchDevice", &PlayerController::SwitchDevice);
    r.Handler("EquipWeapon", &PlayerController::EquipWeapon);
    r.Handler("RevivePlayer", &PlayerController::RevivePlayer);
    r.Handler("Show", &PlayerController::Show);
    r.Handler("Hide", &PlayerController::Hide);
}

// ---- Companions

SimpleFollowTarget* PlayerController::FollowTarget() {
    // The result is cached, but a failed lookup is repeated on the next call, so a component added
    // later is still found.
    if (!_followTarget) _followTarget = GetComponent<SimpleFollowTarget>();
    return _followTarget.get();
}

MyCustomInput::AimRaycast* PlayerController::AimRaycast() {
    if (!_aimRaycast) _aimRaycast = GetComponent<MyCustomInput::AimRaycast>();
    return _aimRaycast.get();
}

HealthController* PlayerController::Health() {
    if (!_health) _health = GetComponent<HealthController>();
    return _health.get();
}

::CombatTarget* PlayerController::CombatTarget() {
    if (!_combatTarget) _combatTarget = GetComponent<::CombatTarget>();
    return _combatTarget.get();
}

// The kit's components sit on the first-person character, not on this object, so without a
// character this returns null.
sk::Character* PlayerController::InfCharacter() {
    if (!_infCharacter && _fpsCharacter) _infCharacter = _fpsCharacter->GetComponent<sk::Character>();
    return _infCharacter.get();
}

sk::Movement* PlayerController::Movement() {
    if (!_movement && _fpsCharacter) _movement = _fpsCharacter->GetComponent<sk::Movement>();
    return _movement.get();
}

engine::CharacterController* PlayerController::FpsCharacterController() {
    if (!_fpsCharacterController && _fpsCharacter)
        _fpsCharacterController = _fpsCharacter->GetComponent<engine::CharacterController>();
    return _fpsCharacterController.get();
}

// Null also when the character exists but has no sk::Character on it.
engine::Transform* PlayerController::CharacterTransform() {
    sk::Character* character = InfCharacter();
    return character ? character->transform() : nullptr;
}

// ---- Lifecycle

void PlayerController::Awake() {
    Instance = this;
}

void PlayerController::Start() {
    // Without a locator the screens cannot find this player, but the player itself still works.
    if (PlayerControllerLocator* locator = PlayerControllerLocator::Instance.get())
        locator->SetPlayerController(this);
    else
        engine::Debug::LogError("PlayerController on '{}' found no PlayerControllerLocator to register with",
                                gameObject()->name());

    if (HealthController* health = Health()) {
        // Health is set up before the subscription, so nothing raised during Init can be taken for
        // a death.
        health->Init(float(_maxHp));
        health->DeathEvent.Subscribe(this, [this] { OnDeath(); });
    } else {
        engine::Debug::LogError("PlayerController on '{}' has no HealthController", gameObject()->name());
    }

    StartRoutine(EnableAimAfterDelay());
    SetUpCharacter();
    // Taken once, so every revive returns here however far the player has gone since.
    _startPosition = transform()->position();

    // ShowWeapon hides the wand through this controller while ShowWandAfterDelay shows _wand
    // directly, so both must mean the same wand before a device is first shown.
    if (MagicWandController* wandController = MagicWandController::Instance.get())
        wandController->Bind(_wand.get());

    if (!_isStartWithWand) {
        // A sandbox scene hands out the wand instead of a weapon, and the wand stays.
        const bool choseWand = EquipWeaponOnPlayerSpawned();
        // EquipWeapon only changes the character, so ShowWeapon follows to set _isWand, hide the
        // wand and switch the controls. A sandbox scene shows the wand even with
        // _disableShowingToolAtStart set, because the choice was made inside the call above.
        if (!choseWand && !_disableShowingToolAtStart) ShowWeapon();
    } else if (!_disableShowingToolAtStart) {
        ShowWand();
    }
}

void PlayerController::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::F)) SwitchDevice();
}

void PlayerController::SetUpCharacter() {
    PlayerBody::AttachCharacter(_fpsCharacter.get(), Health(), FollowTarget(), CombatTarget());
}

engine::Routine PlayerController::EnableAimAfterDelay() {
    co_await MyUtility::GetWait(_aimEnableDelay);
    if (MyCustomInput::AimRaycast* aim = AimRaycast()) aim->SetEnabled(true);
}

// ---- Devices

void PlayerController::ShowWand() {
    // Set at once, not after the delay, so a second press of the switch key while the wand is
    // still on its way goes back to the weapon.
    _isWand = true;
    if (sk::Character* character = InfCharacter()) character->HideWeapon();
    // Drops an earlier pending appearance, so repeated calls leave one routine running and the
    // delay starts anew.
    StopRoutine(_wandRoutine);
    _wandRoutine = StartRoutine(ShowWandAfterDelay());
    ShowControlsBlock(true);
}

engine::Routine PlayerController::ShowWandAfterDelay() {
    co_await MyUtility::GetWait(_wandAppearDelay);
    if (MagicWand* wand = _wand.get()) wand->Enable(true);
}

void PlayerController::ShowWeapon() {
    _isWand = false;
    if (sk::Character* character = InfCharacter()) character->ShowWeapon();
    // A wand still waiting to appear must be cancelled, or it would come up after the weapon is
    // already shown.
    StopRoutine(_wandRoutine);
    if (MagicWandController* wandController = MagicWandController::Instance.get())
        if (MagicWand* wand = wandController->Wand()) wand->Enable(false);
    ShowControlsBlock(false);
}

void PlayerController::ShowControlsBlock(bool tools) {
    // The two panel types are unrelated as pointers, so one branch is cast to their common base to
    // give the conditional a single type.
    WandGamePanel* panel = _isSiegeMode
                               ? static_cast<WandGamePanel*>(PlayerPanels::Find<SiegeGamePanel>(this))
                               : PlayerPanels::Find<SandboxGamePanel>(this);
    if (!panel) return;
    if (tools)
        panel->ShowToolControlsBlock();
    else
        panel->ShowWeaponControlsBlock();
}

void PlayerController::SwitchDevice() {
    if (_isWand)
        ShowWeapon();
    else
        ShowWand();
}

void PlayerController::EquipWeapon(WeaponInfo* weaponInfo) {
    // A player without a character has nothing to arm, so this ends quietly, before the check that
    // logs a missing weapon.
    if (!_fpsCharacter) return;
    if (!weaponInfo) {
        engine::Debug::LogError("PlayerController on '{}' was given no weapon to equip",
                                gameObject()->name());
        return;
    }
    if (sk::Character* character = InfCharacter()) {
        character->EquipWeapon(weaponInfo->InventoryIndex());
        character->ShowWeapon();
    }
    if (GamePanel* panel = PlayerPanels::Find<GamePanel>(this)) panel->ShowWeaponInfo(true);
}

// Returns true only when the wand was handed out, which tells Start not to show the weapon over
// it. RevivePlayer calls this too, so each revive repeats the choice.
bool PlayerController::EquipWeaponOnPlayerSpawned() {
    if (SandboxManager::Instance) {
        ShowWand();
        return true;
    }
    if (_disableEquipWeaponOnSpawned) return false;
    // A missing start weapon has been reported where it was looked up.
    if (!WeaponController::IsUnarmedStartFeature()) {
        if (WeaponInfo* weapon = StartWeapon()) EquipWeapon(weapon);
    } else if (!WeaponController::IsArmedOnSpawn()) {
        WeaponController* weapons = WeaponController::Instance.get();
        // Without a weapon controller this passes null, which EquipWeapon logs and ignores.
        EquipWeapon(weapons ? weapons->UnarmedWeapon() : nullptr);
    } else {
        if (WeaponInfo* weapon = StartWeapon()) EquipWeapon(weapon);
        // The armed state lasts for one spawn. It is cleared even when no weapon was found, so the
        // next spawn gets the unarmed weapon unless the state is set again.
        WeaponController::SetArmedState(false);
    }
    return false;
}

WeaponInfo* PlayerController::StartWeapon() {
    // The custom choice wins outright: when it is switched on, the weapon controller is not asked
    // even if no custom weapon is set.
    if (_useCustomWeaponAtStart) return _customWeaponInfo.get();
    WeaponController* weapons = WeaponController::Instance.get();
    if (!weapons) {
        engine::Debug::LogError("PlayerController on '{}' found no WeaponController for its start weapon",
                                gameObject()->name());
        return nullptr;
    }
    return weapons->GetRandomBaseWeapon();
}

// ---- Death and revive

void PlayerController::OnDeath() {
    if (AudioManager* audio = AudioManager::Instance.get())
        if (AudioClipSO* sound = _deathSound.get()) audio->PlaySound(sound);
    // The body is spawned before the branch, so it appears in sandbox and panel scenes alike.
    SpawnRagdoll();
    if (SandboxManager::Instance) {
        // A sandbox scene shows no panel; the player comes back without any input.
        StartRoutine(ReviveAfterDelay());
        return;
    }
    // Those panels revive the player after a rewarded ad or a skip.
    if (WeaponController::IsUnarmedStartFeature())
        PlayerPanels::Show<WeaponRespawnPanel>(this, kRevivePanelDelay);
    else
        PlayerPanels::Show<RevivePanel>(this, kRevivePanelDelay);
}

engine::Routine PlayerController::ReviveAfterDelay() {
    co_await MyUtility::GetWait(kSandboxReviveDelay);
    RevivePlayer();
}

void PlayerController::SpawnRagdoll() {
    // The character is switched off, not destroyed, because RespawnCharacter uses the same object
    // again.
    if (engine::GameObject* character = _fpsCharacter.get()) character->SetActive(false);
    // The menu's last versus choice decides the body, in any scene that has the mode manager.
    RagdollController* prefab = _humanRagdollPrefab.get();
    // Without a mode manager the human body chosen above stands.
    if (GameModeManager* modes = GameModeManager::Instance.get()) {
        switch (modes->GetGameMode()) {
            case GameMode::HUMAN:
                break;
            case GameMode::AGENTS:
                prefab = _agentRagdollPrefab.get();
                break;
            default:
                // The nextbot and toilet modes leave no body; only the previous one goes.
                if (RagdollController* previous = _ragdoll.get()) engine::Destroy(previous->gameObject());
                _ragdoll.reset();
                return;
        }
    }
    // The body goes under the player object, since the character has just been switched off. A
    // missing template is logged there, and the old body is removed all the same.
    PlayerBody::SpawnDeathBody(_ragdoll, prefab, transform(), _ragdollHitForce);
}

void PlayerController::RevivePlayer() {
    // Moved first, because RespawnCharacter reads this object's position to place the character.
    transform()->SetPosition(_startPosition);
    if (HealthController* health = Health()) health->Reset();
    RespawnCharacter();
    if (::CombatTarget* target = CombatTarget()) {
        // Protection starts before the weapon is handed out and ends through a routine after
        // _reviveInvulnerableTime.
        target->SetInvulnerable(true);
        StartRoutine(EndInvulnerabilityAfterDelay());
    }
    // Comes after RespawnCharacter, so the weapon goes to a character that is active and already
    // reset.
    EquipWeaponOnPlayerSpawned();
    if (WeaponController::IsUnarmedStartFeature())
        if (AdsManager* ads = AdsManager::Instance.get()) ads->ShowInterstitial(AdPlacement::Revive, nullptr);
}

void PlayerController::RespawnCharacter() {
    // Runs before the character check, so the death body goes even when there is no character to
    // bring back.
    if (RagdollController* body = _ragdoll.get()) engine::Destroy(body->gameObject());
    _ragdoll.reset();
    engine::GameObject* character = _fpsCharacter.get();
    if (!character) return;
    // Placed while still inactive, so the character does not show up for a moment where it died.
    PlayerBody::MoveCharacter(character, FpsCharacterController(), transform()->position());
    character->SetActive(true);
    if (SimpleFollowTarget* follow = FollowTarget()) follow->SetTarget(character->transform());
    if (sk::Character* kitCharacter = InfCharacter()) kitCharacter->ResetAll();
}

engine::Routine PlayerController::EndInvulnerabilityAfterDelay() {
    co_await MyUtility::GetWait(_reviveInvulnerableTime);
    if (::CombatTarget* target = CombatTarget()) target->SetInvulnerable(false);
}

// ---- Visibility and placement

void PlayerController::Show() {
    gameObject()->SetActive(true);
    // Only a character that Hide switched off is switched on again; one that is off because the
    // player died stays off until RevivePlayer.
    if (_characterHidden)
        if (engine::GameObject* character = _fpsCharacter.get()) character->SetActive(true);
    _characterHidden = false;
}

void PlayerController::Hide() {
    // Once detached, the character no longer goes down with the player object.
    engine::GameObject* character = _fpsCharacter.get();
    // The activeSelf test leaves out a character already switched off by death, so it is not
    // marked as hidden. A second Hide finds the character inactive and keeps the mark set by the
    // first, so one Show is enough to undo both.
    if (character && character->activeSelf() && character->transform()->parent() == nullptr) {
        character->SetActive(false);
        _characterHidden = true;
    }
    gameObject()->SetActive(false);
}

// Moves the character alone. A caller that also needs the player object in place must move it too,
// as SceneCarController::ShowPlayerAt does.
void PlayerController::SetPosition(engine::Vector3 position) {
    PlayerBody::MoveCharacter(_fpsCharacter.get(), FpsCharacterController(), position);
}
