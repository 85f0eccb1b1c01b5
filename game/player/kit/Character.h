#pragma once
// The kit's first-person player. It turns the player's input actions into weapon actions (fire, reload,
// aim, run, holster, grenade, melee, inspect, bolt cycling, weapon change), starts their animations on the
// arms' animator and drives the equipped weapon. An action's flag is set when it starts and cleared by the
// animation's end event. Every frame it writes its state into the animator and sets both cameras' fields
// of view.

#include <limits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "game/player/kit/CharacterBehaviour.h"

namespace engine {
class Animator;
class GameObject;
class InputActionContext;
}  // namespace engine

namespace Vellorin::Skelvane {

class LowerWeapon;
class MagazineBehaviour;
class MovementBehaviour;
class ScopeBehaviour;
class WeaponAttachmentManagerBehaviour;
class WeaponBehaviour;

class Character : public CharacterBehaviour {
    ENGINE_CLASS(Character, CharacterBehaviour)

  public:
    // Content fields.
    engine::Ref<LowerWeapon> lowerWeapon;
    int weaponIndexEquippedAtStart = 0;
    engine::Ref<InventoryBehaviour> inventory;
    bool grenadesUnlimited = false;
    int grenadeTotal = 10;
    float grenadeSpawnOffset = 1.0f;  // metres in front of the world camera
    engine::Ref<engine::GameObject> grenadePrefab;
    engine::Ref<engine::GameObject> knife;
    engine::Ref<engine::Camera> cameraWorld;
    engine::Ref<engine::Camera> cameraDepth;
    float dampTimeTurning = 0.4f;
    float dampTimeLocomotion = 0.15f;
    float dampTimeAiming = 0.3f;
    float runningInterpolationSpeed = 12.0f;
    float aimingSpeedMultiplier = 1.0f;
    engine::Ref<engine::Animator> characterAnimator;
    float fieldOfView = 100.0f;
    float fieldOfViewRunningMultiplier = 1.05f;
    float fieldOfViewWeapon = 55.0f;
    AudioClips audioClipsMelee;
    AudioClips audioClipsGrenadeThrow;
    bool holdToRun = true;  // false: each press toggles
    bool holdToAim = true;  // false: each press toggles

    // The tutorial freeze switches looking off.
    bool CanLook() const { return canLook; }
    void SetCanLook(bool value) { canLook = value; }

    // Input callbacks bound in the input-action asset.
    void OnTryFire(const engine::InputActionContext* context);
    void OnTryPlayReload(const engine::InputActionContext* context);
    void OnTryInspect(const engine::InputActionContext* context);
    void OnTryAiming(const engine::InputActionContext* context);
    void OnTryHolster(const engine::InputActionContext* context);
    void OnTryThrowGrenade(const engine::InputActionContext* context);
    void OnTryMelee(const engine::InputActionContext* context);
    void OnTryRun(const engine::InputActionContext* context);
    void OnTryJump(const engine::InputActionContext* context);
    void OnTryJetpack(const engine::InputActionContext* context);
    void OnTryInventoryNext(const engine::InputActionContext* context);
    void OnLockCursor(const engine::InputActionContext* context);
    void OnMove(const engine::InputActionContext* context);
    void OnLook(const engine::InputActionContext* context);
    void OnUpdateTutorial(const engine::InputActionContext* context);

    // For the player controller.
    void EquipWeapon(int index);
    void ResetAll();
    void HideWeapon();
    void ShowWeapon();

    // CharacterBehaviour.
    int GetShotsFired() override { return shotsFired; }
    bool IsLowered() override;
    engine::Camera* GetCameraWorld() override { return cameraWorld.get(); }
    engine::Camera* GetCameraDepth() override { return cameraDepth.get(); }
    InventoryBehaviour* GetInventory() override { return inventory.get(); }
    int GetGrenadesCurrent() override { return grenadeCount; }
    int GetGrenadesTotal() override { return grenadeTotal; }
    bool IsRunning() override { return running; }
    bool IsHolstered() override { return holstered; }
    bool IsCrouching() override;
    bool IsReloading() override { return reloading; }
    bool IsThrowingGrenade() override { return throwingGrenade; }
    bool IsMeleeing() override { return meleeing; }
    bool IsAiming() override { return aiming; }
    bool IsCursorLocked() override { return cursorLocked; }
    bool IsTutorialTextVisible() override { return tutorialTextVisible; }
    engine::Vector2 GetInputMovement() override { return axisMovement; }
    engine::Vector2 GetInputLook() override { return axisLook; }
    const AudioClips& GetAudioClipsGrenadeThrow() override { return audioClipsGrenadeThrow; }
    const AudioClips& GetAudioClipsMelee() override { return audioClipsMelee; }
    bool IsInspecting() override { return inspecting; }
    bool IsHoldingButtonFire() override { return holdingButtonFire; }

    void EjectCasing() override;
    void FillAmmunition(int amount) override;
    void Grenade() override;
    void SetActiveMagazine(int active) override;
    void AnimationEndedBolt() override;
    void AnimationEndedReload() override;
    void AnimationEndedGrenadeThrow() override;
    void AnimationEndedMelee() override;
    void AnimationEndedInspect() override;
    void AnimationEndedHolster() override;
    void SetSlideBack(int back) override;
    void SetActiveKnife(int active) override;

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

  private:
    // Action rules: may the action start now?
    bool CanAim();
    bool CanRun();
    bool CanPlayAnimationFire() const;
    bool CanPlayAnimationReload();
    bool CanPlayAnimationGrenadeThrow() const;
    bool CanPlayAnimationMelee() const;
    bool CanPlayAnimationHolster() const;
    bool CanChangeWeapon() const;
    bool CanPlayAnimationInspect() const;

    void Fire();
    void FireEmpty();
    bool FireIntervalPassed();
    void PlayReloadAnimation();
    void Inspect();
    void PlayGrenadeThrow();
    void PlayMelee();
    void SetHolstered(bool value);
    void ResetActions();
    void RefreshWeaponSetup();
    engine::Routine Equip(int index);
    engine::Routine TryReloadAutomatic();

    // The animator and view steps of the per-frame step.
    void UpdateAnimator();
    void UpdateView();

    WeaponBehaviour* Weapon() const;
    ScopeBehaviour* Scope() const;
    // A cursor-gated callback goes on only while the input gate is open.
    bool Gated(const engine::InputActionContext* context) const;

    bool aiming = false;
    bool wasAiming = false;
    bool running = false;
    bool holstered = false;
    bool holstering = false;
    bool reloading = false;
    bool inspecting = false;
    bool throwingGrenade = false;
    bool meleeing = false;
    bool bolting = false;
    // Far in the past, so the first press always fires.
    double lastShotTime = -std::numeric_limits<double>::infinity();
    int layerOverlay = -1;
    int layerHolster = -1;
    int layerActions = -1;
    engine::Ref<MovementBehaviour> movementBehaviour;
    engine::Ref<WeaponBehaviour> equippedWeapon;
    engine::Ref<WeaponAttachmentManagerBehaviour> weaponAttachmentManager;
    engine::Ref<ScopeBehaviour> equippedWeaponScope;
    engine::Ref<MagazineBehaviour> equippedWeaponMagazine;
    float aimingAlpha = 0;
    float runningAlpha = 0;
    engine::Vector2 axisLook;
    engine::Vector2 axisMovement;
    int grenadeCount = 0;
    bool holdingButtonAim = false;
    bool holdingButtonRun = false;
    bool holdingButtonFire = false;
    bool tutorialTextVisible = false;
    bool cursorLocked = true;
    int shotsFired = 0;
    bool _emptyFired = false;
    bool canLook = true;
};

}  // namespace Vellorin::Skelvane
