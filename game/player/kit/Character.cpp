/*
 * Holds the player's action state and turns input into weapon, animator and camera changes. Input
 * callbacks record held buttons or start an action, which sets a busy flag and plays an animation;
 * the AnimationEnded methods clear that flag again. The Can methods read these flags to decide
 * which actions may overlap. Update derives aiming and running from the held buttons, fires
 * automatic weapons, then feeds the animator and the cameras. RefreshWeaponSetup caches the
 * equipped weapon with its scope and magazine, and has to run after each change in the inventory.
 */
#include "game/player/kit/Character.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClipAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/input/Cursor.h"
#include "engine/input/InputActionContext.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "game/player/kit/AHashes.h"
#include "game/player/kit/InventoryBehaviour.h"
#include "game/player/kit/LowerWeapon.h"
#include "game/player/kit/MagazineBehaviour.h"
#include "game/player/kit/MovementBehaviour.h"
#include "game/player/kit/ScopeBehaviour.h"
#include "game/player/kit/WeaponAttachmentManagerBehaviour.h"
#include "game/player/kit/WeaponBehaviour.h"

namespace Vellorin::Skelvane {

namespace {
constexpr std::string_view kHolstered = "Holstered";
constexpr std::string_view kPlayRateLocomotion = "Play Rate Locomotion";
// The two arm layers are looked up by name at each use, unlike the three layer indices that Start
// caches.
constexpr std::string_view kLayerArmLeft = "Layer Actions Arm Left";
constexpr std::string_view kLayerArmRight = "Layer Actions Arm Right";

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
// Does not limit t, so callers clamp it first to stay between a and b.
float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
}  // namespace

// ---- Lifecycle -------------------------------------------------------------------------------------------

void Character::Awake() {
    // This flag is the kit's own notion of a locked cursor, and it decides whether input is
    // accepted. It is separate from the system lock state set below, which stays None.
    cursorLocked = true;
    // The kit leaves the system cursor to the platform: visible and free.
    engine::Cursor::SetVisible(true);
    engine::Cursor::SetLockState(engine::CursorLockMode::None);

    movementBehaviour = GetComponent<MovementBehaviour>();
    // Init has to come before RefreshWeaponSetup, which asks the inventory for the equipped weapon
    // and would otherwise cache the state from before the start weapon was chosen.
    if (InventoryBehaviour* inv = inventory.get()) inv->Init(weaponIndexEquippedAtStart);
    RefreshWeaponSetup();
}

void Character::Start() {
    grenadeCount = grenadeTotal;
    // The knife stays hidden until SetActiveKnife shows it.
    if (engine::GameObject* knifeObject = knife.get()) knifeObject->SetActive(false);
    if (engine::Animator* animator = characterAnimator.get()) {
        layerHolster = animator->GetLayerIndex("Layer Holster");
        layerActions = animator->GetLayerIndex("Layer Actions");
        layerOverlay = animator->GetLayerIndex("Layer Overlay");
    }
}

void Character::OnEnable() {
    // Actions normally end through an animation event. Clearing the flags here keeps an action
    // that was under way when the object was disabled from blocking new ones afterwards.
    ResetActions();
}

void Character::Update() {
    // Aiming has to be settled before running, because CanRun reads the new value. With both
    // buttons held and both otherwise allowed, aiming wins.
    aiming = holdingButtonAim && CanAim();
    running = holdingButtonRun && CanRun();

    // The scope hooks run on a change of state, not on each frame, so wasAiming must be updated on
    // both ways out of this method.
    if (aiming != wasAiming) {
        if (ScopeBehaviour* scope = Scope()) {
            if (aiming)
                scope->OnAim();
            else
                scope->OnAimStop();
        }
    }

    WeaponBehaviour* weapon = Weapon();
    if (!weapon) {
        // Nothing to animate; remember the aim state so the scope hooks still pair up.
        wasAiming = aiming;
        return;
    }

    if (holdingButtonFire) {
        // Automatic fire is paced here while the button is held: a frame in which the interval has
        // not passed keeps the shot count, whereas a blocked action, an empty magazine or a weapon
        // that is not automatic resets it.
        if (CanPlayAnimationFire() && weapon->HasAmmunition() && weapon->IsAutomatic()) {
            if (FireIntervalPassed()) Fire();
        } else {
            shotsFired = 0;
        }
    }

    // The animator goes first because UpdateView reads back the damped AimingAlpha written there.
    UpdateAnimator();
    UpdateView();
    wasAiming = aiming;
}

// ---- Queries
// -----------------------------------------------------------------------------------------------

bool Character::IsLowered() {
    // A character without this component counts as not lowered.
    LowerWeapon* lower = lowerWeapon.get();
    return lower && lower->IsLowered();
}

bool Character::IsCrouching() {
    MovementBehaviour* movement = movementBehaviour.get();
    return movement && movement->IsCrouching();
}

WeaponBehaviour* Character::Weapon() const {
    return equippedWeapon.get();
}
ScopeBehaviour* Character::Scope() const {
    // A scope is handed out only together with a weapon, so callers get null as soon as the
    // equipped weapon is gone.
    return equippedWeapon ? equippedWeaponScope.get() : nullptr;
}

bool Character::Gated(const engine::InputActionContext* context) const {
    // Callers may use the context without a further null check once this returns true. Input is
    // dropped while the kit's cursor flag is unlocked.
    return context && cursorLocked;
}

// ---- Action rules
// --------------------------------------------------------------------------------------------

bool Character::CanAim() {
    if (holstered || inspecting || meleeing || throwingGrenade || holstering) return false;
    // Reloading normally breaks the aim; a weapon that reports CanReloadAimed keeps it.
    if (reloading) {
        WeaponBehaviour* weapon = Weapon();
        if (!weapon || !weapon->CanReloadAimed()) return false;
    }
    return true;
}

// Expects aiming to be current for this frame. The sideways test rejects x within 0.01 of full
// deflection: input (0.71, 0.71) is 0.29 away and may run, while (0.995, 0.1) is 0.005 away and
// may not.
bool Character::CanRun() {
    if (inspecting || bolting || IsCrouching() || meleeing || throwingGrenade || reloading || aiming)
        return false;
    // Holding fire stops the run while there are rounds to shoot; with an empty weapon the button
    // has no effect on running.
    if (holdingButtonFire) {
        WeaponBehaviour* weapon = Weapon();
        if (weapon && weapon->HasAmmunition()) return false;
    }
    // Forward input only: no running backwards, standing still or straight sideways.
    return axisMovement.y > 0 && std::abs(std::abs(axisMovement.x) - 1.0f) >= 0.01f;
}

// Running and aiming are not listed, so a shot can start during either. A held fire button with
// ammunition then ends the run through CanRun.
bool Character::CanPlayAnimationFire() const {
    return !(holstered || holstering || meleeing || throwingGrenade || reloading || bolting || inspecting);
}

bool Character::CanPlayAnimationReload() {
    if (reloading || meleeing || bolting || throwingGrenade || inspecting) return false;
    WeaponBehaviour* weapon = Weapon();
    // A full magazine refuses the reload unless the weapon allows it. No weapon means no reload.
    return weapon && (weapon->CanReloadWhenFull() || !weapon->IsFull());
}

bool Character::CanPlayAnimationGrenadeThrow() const {
    if (holstered || holstering || meleeing || throwingGrenade || reloading || bolting || inspecting)
        return false;
    // The count drops later, in Grenade, so it still includes the grenade in hand during the
    // throw. The throwingGrenade test above keeps a second throw from starting in that gap.
    return grenadesUnlimited || grenadeCount != 0;
}

bool Character::CanPlayAnimationMelee() const {
    return !(holstered || holstering || meleeing || throwingGrenade || reloading || bolting || inspecting);
}

// The holstered and holstering flags are left out on purpose of the rule: the same action both
// puts the weapon away and takes it out.
bool Character::CanPlayAnimationHolster() const {
    return !(meleeing || throwingGrenade || reloading || bolting || inspecting);
}

// A holstered weapon may be changed, since Equip then skips the put-away step. A change during
// holstering is refused because another Equip may still be waiting for that animation.
bool Character::CanChangeWeapon() const {
    return !(holstering || meleeing || throwingGrenade || reloading || bolting || inspecting);
}

bool Character::CanPlayAnimationInspect() const {
    return !(holstered || holstering || meleeing || throwingGrenade || reloading || bolting || inspecting);
}

// ---- Actions
// -------------------------------------------------------------------------------------------------

bool Character::FireIntervalPassed() {
    WeaponBehaviour* weapon = Weapon();
    // The rate is in rounds per minute, so 60 divided by it gives seconds per shot: 600 means more
    // than 0.1 s must have passed. A rate of 0 yields an infinite interval and the weapon does not
    // fire.
    return weapon &&
           engine::Time::time() - lastShotTime > 60.0 / static_cast<double>(weapon->GetRateOfFire());
}

void Character::Fire() {
    WeaponBehaviour* weapon = Weapon();
    if (!weapon) return;
    // This method checks neither the action flags nor the interval; callers do that before calling
    // it.
    shotsFired += 1;
    lastShotTime = engine::Time::time();

    ScopeBehaviour* scope = Scope();
    // The scope changes the spread only while aiming; from the hip, or without a scope, the factor
    // is 1.
    const float spreadMultiplier = aiming && scope ? scope->GetMultiplierSpread() : 1.0f;
    weapon->Fire(spreadMultiplier);

    if (engine::Animator* animator = characterAnimator.get())
        animator->CrossFade("Fire", 0.05f, layerOverlay, 0.0f);

    // The checks come after the weapon has fired, so they judge what is left. With rounds
    // remaining, a bolt action blocks further shots until AnimationEndedBolt. After the last round
    // the bolt step is skipped and an automatic reload may follow instead.
    if (weapon->IsBoltAction() && weapon->HasAmmunition()) {
        bolting = true;
        if (engine::Animator* animator = characterAnimator.get()) animator->SetBool(AHashes::Bolt, true);
    }
    if (!weapon->HasAmmunition() && weapon->GetAutomaticallyReloadOnEmpty())
        StartRoutine(TryReloadAutomatic());
}

void Character::FireEmpty() {
    // One dry shot is played per empty magazine; the latch opens again when PlayReloadAnimation
    // runs, so repeated presses do not restart the animation.
    if (_emptyFired) return;
    lastShotTime = engine::Time::time();
    if (engine::Animator* animator = characterAnimator.get())
        animator->CrossFade("Fire Empty", 0.05f, layerOverlay, 0.0f);
    _emptyFired = true;
}

void Character::PlayReloadAnimation() {
    WeaponBehaviour* weapon = Weapon();
    if (!weapon) return;
    // Chosen before weapon->Reload(), so the ammunition test sees the state before reloading. A
    // cycled reload takes priority: such a weapon plays "Reload Open" whether or not rounds are
    // left.
    const char* state = weapon->HasCycledReload() ? "Reload Open"
                        : weapon->HasAmmunition() ? "Reload"
                                                  : "Reload Empty";
    if (engine::Animator* animator = characterAnimator.get()) {
        animator->Play(state, layerActions, 0.0f);
        animator->SetBool(AHashes::Reloading, true);
    }
    // Stays set until AnimationEndedReload and blocks firing, running, melee and weapon changes
    // meanwhile.
    reloading = true;
    weapon->Reload();
    _emptyFired = false;
}

engine::Routine Character::TryReloadAutomatic() {
    WeaponBehaviour* weapon = Weapon();
    if (!weapon) co_return;
    // The local pointer serves to read the delay and is not used after the wait, when it could be
    // stale. PlayReloadAnimation looks the weapon up again and does nothing if there is none.
    co_await engine::WaitForSeconds{weapon->GetAutomaticallyReloadOnEmptyDelay()};
    PlayReloadAnimation();
}

void Character::Inspect() {
    inspecting = true;
    if (engine::Animator* animator = characterAnimator.get())
        animator->CrossFade("Inspect", 0.0f, layerActions, 0.0f);
}

// Starts the animation on both arm layers, with a slower blend on the left (0.15 against 0.05).
// The grenade object itself is created in Grenade.
void Character::PlayGrenadeThrow() {
    throwingGrenade = true;
    if (engine::Animator* animator = characterAnimator.get()) {
        animator->CrossFade("Grenade Throw", 0.15f, animator->GetLayerIndex(kLayerArmLeft), 0.0f);
        animator->CrossFade("Grenade Throw", 0.05f, animator->GetLayerIndex(kLayerArmRight), 0.0f);
    }
}

void Character::PlayMelee() {
    meleeing = true;
    if (engine::Animator* animator = characterAnimator.get()) {
        animator->CrossFade("Knife Attack", 0.05f, animator->GetLayerIndex(kLayerArmLeft), 0.0f);
        animator->CrossFade("Knife Attack", 0.05f, animator->GetLayerIndex(kLayerArmRight), 0.0f);
    }
}

// Keeps the flag and the animator parameter in step. Code that assigns holstered directly, as
// ResetActions does, leaves the animator as it was.
void Character::SetHolstered(bool value) {
    holstered = value;
    if (engine::Animator* animator = characterAnimator.get()) animator->SetBool(kHolstered, value);
}

// Clears flags only: running animations, animator parameters and the held-button states are
// untouched, so callers that need the weapon shown or hidden follow with SetHolstered.
void Character::ResetActions() {
    bolting = false;
    aiming = false;
    reloading = false;
    inspecting = false;
    throwingGrenade = false;
    meleeing = false;
    holstered = false;
    holstering = false;
}

// Swaps weapons while they are out of sight: put the old one away, wait, then switch the inventory
// and play the draw animation. Callers check CanChangeWeapon or reset the actions first.
engine::Routine Character::Equip(int index) {
    if (!holstered) {
        holstering = true;
        SetHolstered(true);
        // The wait ends when holstering is cleared, normally by AnimationEndedHolster, so the
        // holster animation has to raise that event or the swap stays pending.
        co_await engine::WaitUntil{[this] { return !holstering; }};
    }
    SetHolstered(false);
    if (engine::Animator* animator = characterAnimator.get()) animator->Play("Unholster", layerHolster, 0.0f);
    // The inventory must switch before the refresh, which caches whatever GetEquipped returns.
    if (InventoryBehaviour* inv = inventory.get()) inv->Equip(index);
    RefreshWeaponSetup();
}

void Character::RefreshWeaponSetup() {
    // Drop the previous weapon's attachments first, so nothing of it is used once it is put away.
    weaponAttachmentManager.reset();
    equippedWeaponScope.reset();
    equippedWeaponMagazine.reset();

    InventoryBehaviour* inv = inventory.get();
    equippedWeapon = inv ? inv->GetEquipped() : nullptr;
    WeaponBehaviour* weapon = equippedWeapon.get();
    // With no weapon, the scope and magazine references stay cleared, and the methods that use
    // them skip their work.
    if (!weapon) return;

    if (engine::Animator* animator = characterAnimator.get())
        animator->SetRuntimeAnimatorController(weapon->GetAnimatorController());

    weaponAttachmentManager = weapon->GetAttachmentManager();
    WeaponAttachmentManagerBehaviour* manager = weaponAttachmentManager.get();
    // A weapon without an attachment manager keeps the scope and magazine references empty.
    if (!manager) return;
    equippedWeaponScope = manager->GetEquippedScope();
    equippedWeaponMagazine = manager->GetEquippedMagazine();

    // Covers a weapon that is already empty when drawn; Fire handles the one that runs empty in
    // use.
    if (!weapon->HasAmmunition() && weapon->GetAutomaticallyReloadOnEmpty())
        StartRoutine(TryReloadAutomatic());
}

// ---- Player controller operations
// ----------------------------------------------------------------------------

void Character::EquipWeapon(int index) {
    // The reset clears holstered as well, so Equip goes through its put-away branch and waits for
    // that animation, even when the weapon was holstered before.
    ResetActions();
    StartRoutine(Equip(index));
}

void Character::ResetAll() {
    ResetActions();
}

void Character::HideWeapon() {
    ResetActions();
    // Set after the reset, which would clear it. AnimationEndedHolster ends this state, and until
    // then firing and weapon changes are refused.
    holstering = true;
    SetHolstered(true);
}

void Character::ShowWeapon() {
    ResetActions();
    // The reset has already cleared the flag, but this call is still needed to clear the animator
    // parameter.
    SetHolstered(false);
}

// ---- Animation events
// ----------------------------------------------------------------------------------------

void Character::EjectCasing() {
    if (WeaponBehaviour* weapon = Weapon()) weapon->EjectCasing();
}

void Character::FillAmmunition(int amount) {
    if (WeaponBehaviour* weapon = Weapon()) weapon->FillAmmunition(amount);
}

// Creates the grenade in front of the world camera, facing the same way: an offset of 1 puts it
// one unit along the view direction. Without a prefab or camera it returns before the count is
// touched, so no grenade is used up.
void Character::Grenade() {
    engine::GameObject* prefab = grenadePrefab.get();
    engine::Camera* camera = cameraWorld.get();
    if (!prefab || !camera) return;
    if (!grenadesUnlimited) grenadeCount -= 1;
    engine::Transform* view = camera->transform();
    engine::Instantiate(prefab, view->position() + view->forward() * grenadeSpawnOffset, view->rotation());
}

void Character::SetActiveMagazine(int active) {
    // Any nonzero value shows the magazine and 0 hides it.
    if (MagazineBehaviour* magazine = equippedWeaponMagazine.get())
        magazine->gameObject()->SetActive(active != 0);
}

void Character::AnimationEndedBolt() {
    // The bolt parameter is cleared here along with the flag. For a reload, the parameter is
    // cleared in UpdateAnimator instead.
    bolting = false;
    if (engine::Animator* animator = characterAnimator.get()) animator->SetBool(AHashes::Bolt, false);
}

void Character::AnimationEndedReload() {
    reloading = false;
}
void Character::AnimationEndedGrenadeThrow() {
    throwingGrenade = false;
}
void Character::AnimationEndedMelee() {
    meleeing = false;
}
void Character::AnimationEndedInspect() {
    inspecting = false;
}
void Character::AnimationEndedHolster() {
    holstering = false;
}

void Character::SetSlideBack(int back) {
    if (WeaponBehaviour* weapon = Weapon()) weapon->SetSlideBack(back);
}

void Character::SetActiveKnife(int active) {
    if (engine::GameObject* knifeObject = knife.get()) knifeObject->SetActive(active != 0);
}

// ---- Input callbacks
// -----------------------------------------------------------------------------------------

void Character::OnTryFire(const engine::InputActionContext* context) {
    if (!Gated(context)) return;
    WeaponBehaviour* weapon = Weapon();
    if (!weapon) return;
    switch (context->phase()) {
        case engine::InputActionPhase::Started:
            // Started and Canceled record the button even when firing is not allowed, so an
            // automatic weapon begins to shoot as soon as the blocking action ends.
            holdingButtonFire = true;
            shotsFired = 0;
            break;
        case engine::InputActionPhase::Canceled:
            holdingButtonFire = false;
            shotsFired = 0;
            break;
        case engine::InputActionPhase::Performed:
            if (!CanPlayAnimationFire()) break;
            // The empty case is tested first, so automatic weapons get the dry shot too. Others
            // fire once per press, and a press that comes before the interval has passed is
            // dropped, not queued.
            if (!weapon->HasAmmunition())
                FireEmpty();
            else if (weapon->IsAutomatic())
                shotsFired = 0;  // the per-frame step fires while the button is held
            else if (FireIntervalPassed())
                Fire();
            break;
        default:
            break;
    }
}

void Character::OnTryPlayReload(const engine::InputActionContext* context) {
    if (!Gated(context) || !Weapon()) return;
    if (context->performed() && CanPlayAnimationReload()) PlayReloadAnimation();
}

void Character::OnTryInspect(const engine::InputActionContext* context) {
    if (!Gated(context)) return;
    if (context->performed() && CanPlayAnimationInspect()) Inspect();
}

void Character::OnTryAiming(const engine::InputActionContext* context) {
    if (!Gated(context)) return;
    // In hold mode the flag follows the button; otherwise each press flips it. Either way it
    // records the wish, and CanAim decides in Update whether the character really aims.
    if (holdToAim) {
        if (context->started()) holdingButtonAim = true;
        if (context->canceled()) holdingButtonAim = false;
    } else if (context->performed()) {
        holdingButtonAim = !holdingButtonAim;
    }
}

void Character::OnTryHolster(const engine::InputActionContext* context) {
    if (!Gated(context) || !CanPlayAnimationHolster()) return;
    if (context->performed()) {
        SetHolstered(!holstered);
        holstering = true;
    } else if (context->started() && holstered) {
        SetHolstered(false);
        holstering = true;
    }
}

void Character::OnTryThrowGrenade(const engine::InputActionContext* context) {
    if (!Gated(context)) return;
    if (context->performed() && CanPlayAnimationGrenadeThrow()) PlayGrenadeThrow();
}

void Character::OnTryMelee(const engine::InputActionContext* context) {
    if (!Gated(context)) return;
    if (context->performed() && CanPlayAnimationMelee()) PlayMelee();
}

void Character::OnTryRun(const engine::InputActionContext* context) {
    if (!Gated(context)) return;
    // Works as in OnTryAiming, with CanRun having the last word on each frame.
    if (holdToRun) {
        if (context->started()) holdingButtonRun = true;
        if (context->canceled()) holdingButtonRun = false;
    } else if (context->performed()) {
        holdingButtonRun = !holdingButtonRun;
    }
}

void Character::OnTryJump(const engine::InputActionContext* context) {
    if (!Gated(context)) return;
    if (MovementBehaviour* movement = movementBehaviour.get(); movement && context->performed())
        movement->Jump();
}

void Character::OnTryJetpack(const engine::InputActionContext* context) {
    if (!Gated(context)) return;
    MovementBehaviour* movement = movementBehaviour.get();
    if (!movement) return;
    if (context->performed())
        movement->StartUsingJetpack();
    else if (context->canceled())
        movement->StopUsingJetpack();
}

void Character::OnTryInventoryNext(const engine::InputActionContext* context) {
    if (!Gated(context) || !context->performed()) return;
    InventoryBehaviour* inv = inventory.get();
    if (!inv) return;
    int index = inv->GetNextIndex();
    // The value type is checked before reading a Vector2, so a plain button press means next. A
    // scroll with negative y takes GetLastIndex instead.
    if (context->valueType() == engine::InputValueType::Vector2 &&
        context->ReadValue<engine::Vector2>().y < 0)
        index = inv->GetLastIndex();
    // An unchanged index, as with a single weapon, is ignored so the same weapon is not put away
    // and drawn again.
    if (index != inv->GetEquippedIndex() && CanChangeWeapon()) StartRoutine(Equip(index));
}

void Character::OnLockCursor(const engine::InputActionContext* context) {
    // Does not go through Gated, because the same input has to work while unlocked in order to
    // lock again.
    if (!context || !context->performed()) return;
    cursorLocked = !cursorLocked;
    engine::Cursor::SetVisible(true);
    engine::Cursor::SetLockState(engine::CursorLockMode::None);
}

void Character::OnMove(const engine::InputActionContext* context) {
    if (!context) return;
    // While unlocked, an event stores zero instead of being ignored, so the last direction does
    // not carry on.
    axisMovement = cursorLocked ? context->ReadValue<engine::Vector2>() : engine::Vector2{};
}

void Character::OnLook(const engine::InputActionContext* context) {
    if (!context) return;
    if (!canLook) {
        axisLook = {};
        return;
    }
    axisLook = cursorLocked ? context->ReadValue<engine::Vector2>() : engine::Vector2{};
    // Slows or speeds up the look input by the scope's factor while aiming: input (4, 2) with a
    // factor of 0.5 is stored as (2, 1).
    if (ScopeBehaviour* scope = Scope(); scope && aiming)
        axisLook = axisLook * scope->GetMultiplierMouseSensitivity();
}

void Character::OnUpdateTutorial(const engine::InputActionContext* context) {
    if (!context) return;
    if (context->started()) tutorialTextVisible = true;
    if (context->canceled()) tutorialTextVisible = false;
}

// ---- Animator and view
// ---------------------------------------------------------------------------------------

void Character::UpdateAnimator() {
    engine::Animator* animator = characterAnimator.get();
    WeaponBehaviour* weapon = Weapon();
    if (!animator || !weapon) return;
    const float dt = engine::Time::deltaTime();

    // A reload whose animation was cut short still ends once the magazine is full.
    if (animator->GetBool(AHashes::Reloading) &&
        weapon->GetAmmunitionTotal() - weapon->GetAmmunitionCurrent() <= 0) {
        // Reached when nothing is missing, for example 30 of 30 rounds. It clears the parameters
        // on the character and weapon animators, while the reloading flag still waits for
        // AnimationEndedReload.
        animator->SetBool(AHashes::Reloading, false);
        if (engine::Animator* weaponAnimator = weapon->GetAnimator())
            weaponAnimator->SetBool(AHashes::Reloading, false);
    }

    // Backward input clamps to 0, so only forward movement leans the character.
    animator->SetFloat(AHashes::LeaningForward, Clamp01(axisMovement.y), 0.5f, dt);
    // The sum of both axes is capped at 1: (0.3, 0.4) gives 0.7, while (0.71, 0.71) gives 1.42 and
    // becomes 1.
    animator->SetFloat(AHashes::Movement, std::min(std::abs(axisMovement.x) + std::abs(axisMovement.y), 1.0f),
                       dampTimeLocomotion, dt);
    animator->SetFloat(AHashes::AimingSpeedMultiplier, aimingSpeedMultiplier);
    animator->SetFloat(AHashes::Turning, std::abs(axisLook.x), dampTimeTurning, dt);
    animator->SetFloat(AHashes::Horizontal, axisMovement.x, dampTimeLocomotion, dt);
    animator->SetFloat(AHashes::Vertical, axisMovement.y, dampTimeLocomotion, dt);
    // The damping turns the on/off aim state into a gradual value, which also drives the field of
    // view.
    animator->SetFloat(AHashes::AimingAlpha, aiming ? 1.0f : 0.0f, dampTimeAiming, dt);

    MovementBehaviour* movement = movementBehaviour.get();
    if (movement) {
        animator->SetFloat(kPlayRateLocomotion, movement->IsGrounded() ? 1.0f : 0.0f, 0.2f, dt);
        animator->SetFloat(AHashes::PlayRateLocomotionForward, movement->GetMultiplierForward(), 0.2f, dt);
        animator->SetFloat(AHashes::PlayRateLocomotionSideways, movement->GetMultiplierSideways(), 0.2f, dt);
        animator->SetFloat(AHashes::PlayRateLocomotionBackwards, movement->GetMultiplierBackwards(), 0.2f,
                           dt);
    }

    animator->SetBool(AHashes::Aim, aiming);
    animator->SetBool(AHashes::Running, running);
    animator->SetBool(AHashes::Crouching, movement && movement->IsCrouching());
}

void Character::UpdateView() {
    engine::Animator* animator = characterAnimator.get();
    WeaponBehaviour* weapon = Weapon();
    if (!weapon) return;
    // Without an animator the last value is kept, so the aim zoom does not change.
    if (animator) aimingAlpha = animator->GetFloat(AHashes::AimingAlpha);
    // Moves a share of the remaining distance per frame: a speed of 12 at 1/60 s covers 0.2 of it.
    // The clamp stops a long frame from overshooting the target.
    runningAlpha = Lerp(runningAlpha, running ? 1.0f : 0.0f,
                        Clamp01(runningInterpolationSpeed * engine::Time::deltaTime()));

    const float aimed = Clamp01(aimingAlpha);
    if (engine::Camera* world = cameraWorld.get()) {
        // Running and aiming multiply. With a base of 80, a running multiplier of 1.05 and an aim
        // multiplier of 0.9, a full run gives 84 and a full aim 72.
        world->fieldOfView = Lerp(1.0f, fieldOfViewRunningMultiplier, Clamp01(runningAlpha)) *
                             Lerp(fieldOfView, fieldOfView * weapon->GetFieldOfViewMultiplierAim(), aimed);
    }
    // The depth camera has its own base angle and aim multiplier, and running does not affect it.
    if (engine::Camera* depth = cameraDepth.get())
        depth->fieldOfView =
            Lerp(fieldOfViewWeapon, fieldOfViewWeapon * weapon->GetFieldOfViewMultiplierAimWeapon(), aimed);
}

}  // namespace Vellorin::Skelvane

// Fields and handlers are registered under string names that are separate from the C++
// identifiers, so renaming a member does not change the name it is registered under.
ENGINE_REGISTER(Vellorin::Skelvane::Character, "Vellorin.Skelvane.Character") {
    using T = Vellorin::Skelvane::Character;
    r.Field("lowerWeapon", &T::lowerWeapon);
    r.Field("weaponIndexEquippedAtStart", &T::weaponIndexEquippedAtStart);
    r.Field("inventory", &T::inventory);
    r.Field("grenadesUnlimited", &T::grenadesUnlimited);
    r.Field("grenadeTotal", &T::grenadeTotal);
    r.Field("grenadeSpawnOffset", &T::grenadeSpawnOffset);
    r.Field("grenadePrefab", &T::grenadePrefab);
    r.Field("knife", &T::knife);
    r.Field("cameraWorld", &T::cameraWorld);
    r.Field("cameraDepth", &T::cameraDepth);
    r.Field("dampTimeTurning", &T::dampTimeTurning);
    r.Field("dampTimeLocomotion", &T::dampTimeLocomotion);
    r.Field("dampTimeAiming", &T::dampTimeAiming);
    r.Field("runningInterpolationSpeed", &T::runningInterpolationSpeed);
    r.Field("aimingSpeedMultiplier", &T::aimingSpeedMultiplier);
    r.Field("characterAnimator", &T::characterAnimator);
    r.Field("fieldOfView", &T::fieldOfView);
    r.Field("fieldOfViewRunningMultiplier", &T::fieldOfViewRunningMultiplier);
    r.Field("fieldOfViewWeapon", &T::fieldOfViewWeapon);
    r.Field("audioClipsMelee", &T::audioClipsMelee);
    r.Field("audioClipsGrenadeThrow", &T::audioClipsGrenadeThrow);
    r.Field("holdToRun", &T::holdToRun);
    r.Field("holdToAim", &T::holdToAim);

    r.Handler("OnTryFire", &T::OnTryFire);
    r.Handler("OnTryPlayReload", &T::OnTryPlayReload);
    r.Handler("OnTryInspect", &T::OnTryInspect);
    r.Handler("OnTryAiming", &T::OnTryAiming);
    r.Handler("OnTryHolster", &T::OnTryHolster);
    r.Handler("OnTryThrowGrenade", &T::OnTryThrowGrenade);
    r.Handler("OnTryMelee", &T::OnTryMelee);
    r.Handler("OnTryRun", &T::OnTryRun);
    r.Handler("OnTryJump", &T::OnTryJump);
    r.Handler("OnTryJetpack", &T::OnTryJetpack);
    r.Handler("OnTryInventoryNext", &T::OnTryInventoryNext);
    r.Handler("OnLockCursor", &T::OnLockCursor);
    r.Handler("OnMove", &T::OnMove);
    r.Handler("OnLook", &T::OnLook);
    r.Handler("OnUpdateTutorial", &T::OnUpdateTutorial);
    // These four are the player controller operations; unlike the input callbacks above, they take
    // no input context and are not gated by the cursor flag.
    r.Handler("EquipWeapon", &T::EquipWeapon);
    r.Handler("ResetAll", &T::ResetAll);
    r.Handler("HideWeapon", &T::HideWeapon);
    r.Handler("ShowWeapon", &T::ShowWeapon);
}
