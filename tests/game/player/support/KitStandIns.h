/*
 * Lets a test drive kit code without real players, weapons or movement. Data goes in through
 * public fields, which the getters read afresh on each call, and comes back out through counters
 * and lists that the test inspects. The fields are independent: nothing keeps a combination
 * sensible, so a test must set all the flags that belong together. A few calls also change what
 * later getters answer, namely firing and the crouch calls. Character, weapon and attachments are
 * linked by references that the test has to fill, and until then the matching getters return null.
 */
#pragma once
// Stand-ins for the kit's behaviour interfaces, shared by the kit and story tests: each answers from plain
// fields a test sets and counts the calls the code under test makes. By default the player gives no input
// and holds nothing, the weapon is a 30-round rifle at 600 rounds a minute, and aiming (weapon and scope
// alike) narrows the view to 0.9 and the weapon's view to 0.7. Content names them "KitTest.<Class>".

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "game/player/kit/CharacterBehaviour.h"
#include "game/player/kit/InventoryBehaviour.h"
#include "game/player/kit/LaserBehaviour.h"
#include "game/player/kit/MagazineBehaviour.h"
#include "game/player/kit/MovementBehaviour.h"
#include "game/player/kit/ScopeBehaviour.h"
#include "game/player/kit/WeaponAttachmentManagerBehaviour.h"
#include "game/player/kit/WeaponBehaviour.h"

namespace kittest {

namespace sk = Vellorin::Skelvane;

// The player as the code under test reads it: input, stance flags, the shots of the burst, the world
// camera and the inventory.
class StandInCharacter : public sk::CharacterBehaviour {
    // Gives the engine the class and its base; KitStandIns.cpp must register the same class, or
    // content cannot create it by name.
    ENGINE_CLASS(StandInCharacter, sk::CharacterBehaviour)

  public:
    engine::Vector2 movementInput;
    engine::Vector2 lookInput;
    bool running = false;
    bool aiming = false;
    // Starts true, unlike the two flags above, so a test has to clear it to play a free cursor.
    bool cursorLocked = true;
    // Not linked to StandInWeapon: firing that weapon leaves this at its old value, so a test of a
    // burst sets it by hand.
    int shotsFired = 0;
    engine::Ref<engine::Camera> cameraWorld;
    engine::Ref<sk::InventoryBehaviour> inventory;

    int GetShotsFired() override { return shotsFired; }
    // This and the other getters that return a plain false, 0 or null have no field behind them. A
    // test that needs another answer must add a field here first.
    bool IsLowered() override { return false; }
    engine::Camera* GetCameraWorld() override { return cameraWorld.get(); }
    engine::Camera* GetCameraDepth() override { return nullptr; }
    sk::InventoryBehaviour* GetInventory() override { return inventory.get(); }
    int GetGrenadesCurrent() override { return 0; }
    int GetGrenadesTotal() override { return 0; }
    bool IsRunning() override { return running; }
    bool IsHolstered() override { return false; }
    // Fixed, and so not tied to StandInMovement::crouching; code that asks the character will not
    // see a crouch made through the movement.
    bool IsCrouching() override { return false; }
    bool IsReloading() override { return false; }
    bool IsThrowingGrenade() override { return false; }
    bool IsMeleeing() override { return false; }
    bool IsAiming() override { return aiming; }
    bool IsCursorLocked() override { return cursorLocked; }
    bool IsTutorialTextVisible() override { return false; }
    engine::Vector2 GetInputMovement() override { return movementInput; }
    engine::Vector2 GetInputLook() override { return lookInput; }
    // Both sound getters return a reference to the same member, so the lists cannot differ and the
    // reference is good only while this character lives.
    const AudioClips& GetAudioClipsGrenadeThrow() override { return clips_; }
    const AudioClips& GetAudioClipsMelee() override { return clips_; }
    bool IsInspecting() override { return false; }
    bool IsHoldingButtonFire() override { return false; }
    // From here down the calls are accepted and dropped without being counted. A test can't tell
    // from the character that they happened; the weapon is the one that records casings, fills and
    // slide moves.
    void EjectCasing() override {}
    void FillAmmunition(int) override {}
    void Grenade() override {}
    void SetActiveMagazine(int) override {}
    void AnimationEndedBolt() override {}
    void AnimationEndedReload() override {}
    void AnimationEndedGrenadeThrow() override {}
    void AnimationEndedMelee() override {}
    void AnimationEndedInspect() override {}
    void AnimationEndedHolster() override {}
    void SetSlideBack(int) override {}
    void SetActiveKnife(int) override {}

  private:
    // Held as a member because the getters return a reference; a local list would be gone by the
    // time the caller read it. Nothing in this class fills it.
    AudioClips clips_;
};

// A scope that halves the look speed and quarters the spread while aiming, with settable aiming offsets;
// counts aims and aim stops.
class StandInScope : public sk::ScopeBehaviour {
    ENGINE_CLASS(StandInScope, sk::ScopeBehaviour)

  public:
    // The multipliers are returned whether or not anyone aims, so applying them only while aiming
    // is up to the calling code. With 0.5 a look input of 10 becomes 5.
    float sensitivity = 0.5f;
    float spread = 0.25f;
    // These two match the weapon's own defaults. A test that has to show which of the two sources
    // was used must change one of them.
    float fieldOfViewAim = 0.9f;
    float fieldOfViewAimWeapon = 0.7f;
    // A factor of 1 leaves the sway as it is.
    float swayMultiplier = 1.0f;
    engine::Vector3 aimingLocation;
    engine::Vector3 aimingRotation;
    // Starts and stops are counted apart, so a repeated start or a missing stop shows up as a
    // difference between the two.
    int aims = 0;
    int aimStops = 0;

    float GetMultiplierMouseSensitivity() override { return sensitivity; }
    float GetMultiplierSpread() override { return spread; }
    engine::Vector3 GetOffsetAimingLocation() override { return aimingLocation; }
    engine::Vector3 GetOffsetAimingRotation() override { return aimingRotation; }
    float GetFieldOfViewMultiplierAim() override { return fieldOfViewAim; }
    float GetFieldOfViewMultiplierAimWeapon() override { return fieldOfViewAimWeapon; }
    engine::Sprite* GetSprite() override { return nullptr; }
    float GetSwayMultiplier() override { return swayMultiplier; }
    void OnAim() override { ++aims; }
    void OnAimStop() override { ++aimStops; }
};

// The equipped scope, magazine and laser are whatever the test sets (none by default).
class StandInAttachments : public sk::WeaponAttachmentManagerBehaviour {
    ENGINE_CLASS(StandInAttachments, sk::WeaponAttachmentManagerBehaviour)

  public:
    engine::Ref<sk::ScopeBehaviour> scope;
    engine::Ref<sk::MagazineBehaviour> magazine;
    engine::Ref<sk::LaserBehaviour> laser;

    // The equipped and the default scope are the same object here, so this class can't show which
    // of the two the caller asked for.
    sk::ScopeBehaviour* GetEquippedScope() override { return scope.get(); }
    sk::ScopeBehaviour* GetEquippedScopeDefault() override { return scope.get(); }
    sk::MagazineBehaviour* GetEquippedMagazine() override { return magazine.get(); }
    // Muzzle and grip have no field and stay null, so the calling code has to cope with a weapon
    // that lacks them.
    sk::MuzzleBehaviour* GetEquippedMuzzle() override { return nullptr; }
    sk::LaserBehaviour* GetEquippedLaser() override { return laser.get(); }
    sk::GripBehaviour* GetEquippedGrip() override { return nullptr; }
};

// A firearm that counts what it is told; firing uses up one round.
class StandInWeapon : public sk::WeaponBehaviour {
    ENGINE_CLASS(StandInWeapon, sk::WeaponBehaviour)

  public:
    // Full at the start, so IsFull is true until a shot is fired or a test lowers the count.
    int ammunition = 30;
    int capacity = 30;
    bool automatic = false;
    bool boltAction = false;
    bool cycledReload = false;
    bool reloadOnEmpty = false;
    float reloadOnEmptyDelay = 0.5f;
    bool reloadWhenFull = false;
    bool reloadAimed = true;
    // In rounds a minute: 600 means a shot every 60 / 600 = 0.1 s. The weapon does not enforce it;
    // Fire accepts every call, so the spacing seen in shotTimes is the caller's work.
    float rateOfFire = 600;
    float movementSpeedMultiplier = 1.0f;
    float fieldOfViewAim = 0.9f;
    float fieldOfViewAimWeapon = 0.7f;
    engine::Ref<engine::RuntimeAnimatorController> controller;
    engine::Ref<engine::Animator> animator;
    engine::Ref<StandInAttachments> attachments;

    // Runs parallel to spreads: Fire appends to both, so entry i of each belongs to the same shot.
    std::vector<double> shotTimes;
    std::vector<float> spreads;
    int reloads = 0;
    int casings = 0;
    // The requested amounts and slide values in call order, kept as given.
    std::vector<int> fills;
    std::vector<int> slides;

    engine::Sprite* GetSpriteBody() override { return nullptr; }
    float GetMultiplierMovementSpeed() override { return movementSpeedMultiplier; }
    engine::AudioClipAsset* GetAudioClipHolster() override { return nullptr; }
    engine::AudioClipAsset* GetAudioClipUnholster() override { return nullptr; }
    engine::AudioClipAsset* GetAudioClipReload() override { return nullptr; }
    engine::AudioClipAsset* GetAudioClipReloadEmpty() override { return nullptr; }
    engine::AudioClipAsset* GetAudioClipReloadOpen() override { return nullptr; }
    engine::AudioClipAsset* GetAudioClipReloadInsert() override { return nullptr; }
    engine::AudioClipAsset* GetAudioClipReloadClose() override { return nullptr; }
    engine::AudioClipAsset* GetAudioClipFireEmpty() override { return nullptr; }
    engine::AudioClipAsset* GetAudioClipBoltAction() override { return nullptr; }
    engine::AudioClipAsset* GetAudioClipFire() override { return nullptr; }
    int GetAmmunitionCurrent() override { return ammunition; }
    int GetAmmunitionTotal() override { return capacity; }
    bool HasCycledReload() override { return cycledReload; }
    engine::Animator* GetAnimator() override { return animator.get(); }
    bool CanReloadAimed() override { return reloadAimed; }
    bool IsAutomatic() override { return automatic; }
    bool HasAmmunition() override { return ammunition > 0; }
    // At or above capacity counts as full, so 31 rounds in a weapon of 30 is full too.
    bool IsFull() override { return ammunition >= capacity; }
    bool IsBoltAction() override { return boltAction; }
    bool GetAutomaticallyReloadOnEmpty() override { return reloadOnEmpty; }
    float GetAutomaticallyReloadOnEmptyDelay() override { return reloadOnEmptyDelay; }
    bool CanReloadWhenFull() override { return reloadWhenFull; }
    float GetRateOfFire() override { return rateOfFire; }
    float GetFieldOfViewMultiplierAim() override { return fieldOfViewAim; }
    float GetFieldOfViewMultiplierAimWeapon() override { return fieldOfViewAimWeapon; }
    engine::RuntimeAnimatorController* GetAnimatorController() override { return controller.get(); }
    sk::WeaponAttachmentManagerBehaviour* GetAttachmentManager() override { return attachments.get(); }
    void Fire(float spreadMultiplier) override;
    // Counts the request without refilling, so ammunition stays as it was until the test sets it.
    void Reload() override { ++reloads; }
    // Logs the amount but adds no rounds; a test of a whole reload has to raise ammunition itself.
    void FillAmmunition(int amount) override { fills.push_back(amount); }
    void SetSlideBack(int back) override { slides.push_back(back); }
    void EjectCasing() override { ++casings; }
};

// A movement whose ground, jump and crouch state the test sets directly (sideways at 0.8 and backwards at
// 0.6 of the forward speed); counts the actions asked of it.
class StandInMovement : public sk::MovementBehaviour {
    ENGINE_CLASS(StandInMovement, sk::MovementBehaviour)

  public:
    // The two ground flags are set separately. To act out a landing a test sets grounded true and
    // wasGroundedFlag false, then sets the second one true for the frame after.
    bool grounded = true;
    bool wasGroundedFlag = true;
    bool jumping = false;
    bool crouching = false;
    float lastJumpTime = 0.0f;
    float multiplierForward = 1.0f;
    float multiplierSideways = 0.8f;
    float multiplierBackwards = 0.6f;
    // Not computed from jumps or input; it is whatever the test last wrote.
    engine::Vector3 velocity;
    int jumps = 0;
    int jetpackStarts = 0;
    int jetpackStops = 0;
    int crouchToggles = 0;
    std::vector<bool> crouchRequests;  // TryCrouch values, one per call

    float GetLastJumpTime() override { return lastJumpTime; }
    float GetMultiplierForward() override { return multiplierForward; }
    float GetMultiplierSideways() override { return multiplierSideways; }
    float GetMultiplierBackwards() override { return multiplierBackwards; }
    engine::Vector3 GetVelocity() override { return velocity; }
    bool IsGrounded() override { return grounded; }
    bool WasGrounded() override { return wasGroundedFlag; }
    bool IsJumping() override { return jumping; }
    // Says yes whatever the argument, so a blocked crouch or a low ceiling can't be played with
    // this class.
    bool CanCrouch(bool) override { return true; }
    bool IsCrouching() override { return crouching; }
    // Counts the request but leaves jumping, grounded and lastJumpTime alone; the test moves those
    // on itself.
    void Jump() override { ++jumps; }
    void StartUsingJetpack() override { ++jetpackStarts; }
    void StopUsingJetpack() override { ++jetpackStops; }
    // Sets the state without leaving a record, unlike TryCrouch, so a test that counts requests
    // won't see this call.
    void Crouch(bool value) override { crouching = value; }
    // The attempt succeeds every time, and repeats are logged too: asking for true twice gives two
    // entries and one crouch.
    void TryCrouch(bool value) override {
        crouchRequests.push_back(value);
        crouching = value;
    }
    void TryToggleCrouch() override {
        // Toggles have their own counter and are not added to crouchRequests. Two toggles bring
        // the state back to where it was but leave the count at 2.
        ++crouchToggles;
        crouching = !crouching;
    }
};

}  // namespace kittest
