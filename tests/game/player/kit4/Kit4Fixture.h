/*
 * Lets tests drive kit code through fakes whose inputs are plain public fields and whose effects
 * are either recorded or dropped. A test sets a field, the kit code reads it back through the
 * matching override, and the outcome is checked in FakeCharacter::calls or RecordingAudio::plays.
 * Queries with no field behind them answer with a fixed neutral value such as null, zero or one.
 * The fakes hold references to one another, while the fixture owns the clips and sprites they
 * show. No frame runs until a test calls Step.
 */
#pragma once
// A small player rig for the arm solver, animation event, state behaviour and heads-up tests: a player
// object carrying a stand-in character (whose state the tests set and whose animation-event calls it
// records), a stand-in movement and interactor, an inventory holding one stand-in weapon with its
// attachments, and the kit's services: the real game-mode service and a recording audio service.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClipAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/LogCapture.h"
#include "engine/render/Sprite.h"
#include "game/player/kit/CharacterBehaviour.h"
#include "game/player/kit/GripBehaviour.h"
#include "game/player/kit/IAudioManagerService.h"
#include "game/player/kit/Interactable.h"
#include "game/player/kit/InteractorBehaviour.h"
#include "game/player/kit/InventoryBehaviour.h"
#include "game/player/kit/LaserBehaviour.h"
#include "game/player/kit/MagazineBehaviour.h"
#include "game/player/kit/MovementBehaviour.h"
#include "game/player/kit/MuzzleBehaviour.h"
#include "game/player/kit/ScopeBehaviour.h"
#include "game/player/kit/WeaponAttachmentManagerBehaviour.h"
#include "game/player/kit/WeaponBehaviour.h"

namespace kit4test {

namespace sk = Vellorin::Skelvane;

// Each state query returns the field of the same meaning, so a test changes what the kit sees by
// assigning the field, with no setter or frame in between. The fields are independent: setting
// `reloading` does not clear `aiming`, so a test can also build combinations on purpose. Cameras
// are null, the look input is zero and the fire button is never held.
class FakeCharacter : public sk::CharacterBehaviour {
    ENGINE_CLASS(FakeCharacter, sk::CharacterBehaviour)

  public:
    // Assigned by the fixture after the inventory is created; until then GetInventory returns
    // null.
    engine::Ref<sk::InventoryBehaviour> inventory;
    int shotsFired = 0;
    int grenadesCurrent = 0;
    int grenadesTotal = 0;
    bool lowered = false, running = false, holstered = false, crouching = false, reloading = false;
    // The cursor starts locked, the one flag here that defaults to true, so a test of the unlocked
    // case has to clear it.
    bool throwingGrenade = false, meleeing = false, aiming = false, cursorLocked = true;
    bool tutorialTextVisible = false, inspecting = false;
    engine::Vector2 inputMovement;
    // Both clip lists start empty; a test that expects a grenade or melee sound fills the matching
    // one first.
    AudioClips grenadeClips;
    AudioClips meleeClips;
    // The animation-event operations called, as "Name" or "Name(argument)".
    std::vector<std::string> calls;

    int GetShotsFired() override { return shotsFired; }
    bool IsLowered() override { return lowered; }
    engine::Camera* GetCameraWorld() override { return nullptr; }
    engine::Camera* GetCameraDepth() override { return nullptr; }
    sk::InventoryBehaviour* GetInventory() override { return inventory.get(); }
    int GetGrenadesCurrent() override { return grenadesCurrent; }
    int GetGrenadesTotal() override { return grenadesTotal; }
    bool IsRunning() override { return running; }
    bool IsHolstered() override { return holstered; }
    bool IsCrouching() override { return crouching; }
    bool IsReloading() override { return reloading; }
    bool IsThrowingGrenade() override { return throwingGrenade; }
    bool IsMeleeing() override { return meleeing; }
    bool IsAiming() override { return aiming; }
    bool IsCursorLocked() override { return cursorLocked; }
    bool IsTutorialTextVisible() override { return tutorialTextVisible; }
    engine::Vector2 GetInputMovement() override { return inputMovement; }
    engine::Vector2 GetInputLook() override { return {}; }
    const AudioClips& GetAudioClipsGrenadeThrow() override { return grenadeClips; }
    const AudioClips& GetAudioClipsMelee() override { return meleeClips; }
    bool IsInspecting() override { return inspecting; }
    bool IsHoldingButtonFire() override { return false; }

    // These operations change no state: AnimationEndedReload, for instance, leaves `reloading` as
    // the test set it. Calls are appended in the order they arrive, so `calls` can check sequence
    // as well as presence.
    void EjectCasing() override { calls.push_back("EjectCasing"); }
    void FillAmmunition(int amount) override { Record("FillAmmunition", amount); }
    void Grenade() override { calls.push_back("Grenade"); }
    void SetActiveMagazine(int active) override { Record("SetActiveMagazine", active); }
    void AnimationEndedBolt() override { calls.push_back("AnimationEndedBolt"); }
    void AnimationEndedReload() override { calls.push_back("AnimationEndedReload"); }
    void AnimationEndedGrenadeThrow() override { calls.push_back("AnimationEndedGrenadeThrow"); }
    void AnimationEndedMelee() override { calls.push_back("AnimationEndedMelee"); }
    void AnimationEndedInspect() override { calls.push_back("AnimationEndedInspect"); }
    void AnimationEndedHolster() override { calls.push_back("AnimationEndedHolster"); }
    void SetSlideBack(int back) override { Record("SetSlideBack", back); }
    void SetActiveKnife(int active) override { Record("SetActiveKnife", active); }

  private:
    // Puts the argument in the text so one comparison covers both the operation and its value:
    // SetSlideBack(1) is stored as "SetSlideBack(1)". Zero is written out too, which keeps
    // SetActiveMagazine(0) apart from SetActiveMagazine(1).
    void Record(const char* name, int argument) {
        calls.push_back(std::string(name) + "(" + std::to_string(argument) + ")");
    }
};

// Models an inventory with a single slot. Whatever index is asked for, Equip returns the weapon in
// `equipped` and changes nothing, and the last and next indices are both 0.
class FakeInventory : public sk::InventoryBehaviour {
    ENGINE_CLASS(FakeInventory, sk::InventoryBehaviour)

  public:
    // Clearing this reference is how a test gets an empty-handed player: GetEquipped then returns
    // null and GetEquippedIndex returns -1 instead of 0.
    engine::Ref<sk::WeaponBehaviour> equipped;
    int GetLastIndex() override { return 0; }
    int GetNextIndex() override { return 0; }
    sk::WeaponBehaviour* GetEquipped() override { return equipped.get(); }
    int GetEquippedIndex() override { return equipped ? 0 : -1; }
    void Init(int) override {}
    sk::WeaponBehaviour* Equip(int) override { return equipped.get(); }
};

// Only velocity and ground contact can be varied. The jump, jetpack and crouch requests do nothing
// and are not recorded, so they cannot be checked through this fake.
class FakeMovement : public sk::MovementBehaviour {
    ENGINE_CLASS(FakeMovement, sk::MovementBehaviour)

  public:
    engine::Vector3 velocity;
    bool grounded = true;
    float GetLastJumpTime() override { return 0; }
    float GetMultiplierForward() override { return 1; }
    float GetMultiplierSideways() override { return 1; }
    float GetMultiplierBackwards() override { return 1; }
    engine::Vector3 GetVelocity() override { return velocity; }
    bool IsGrounded() override { return grounded; }
    // Reads the same field as IsGrounded, so the two answers always agree and no landing or
    // take-off can be seen by comparing them.
    bool WasGrounded() override { return grounded; }
    bool IsJumping() override { return false; }
    bool CanCrouch(bool) override { return true; }
    // Fixed at false and not tied to FakeCharacter::crouching; a test that needs a crouching
    // player sets the character's field.
    bool IsCrouching() override { return false; }
    void Jump() override {}
    void StartUsingJetpack() override {}
    void StopUsingJetpack() override {}
    void Crouch(bool) override {}
    void TryCrouch(bool) override {}
    void TryToggleCrouch() override {}
};

// Exists only to give FakeInteractor something to point at; interacting with it has no effect.
class FakeInteractable : public sk::Interactable {
    ENGINE_CLASS(FakeInteractable, sk::Interactable)

  public:
    void Interact(engine::GameObject*) override {}
};

class FakeInteractor : public sk::InteractorBehaviour {
    ENGINE_CLASS(FakeInteractor, sk::InteractorBehaviour)

  public:
    // Independent of `interactable`: by default the interactor says it can interact while
    // GetInteractable still returns null. A test that needs a target has to assign one as well.
    bool canInteract = true;
    engine::Ref<sk::Interactable> interactable;
    bool CanInteract() override { return canInteract; }
    engine::RaycastHit GetHitResult() override { return {}; }
    sk::Interactable* GetInteractable() override { return interactable.get(); }
};

// One stand-in for every attachment kind: only its picture matters here.
class FakeScope : public sk::ScopeBehaviour {
    ENGINE_CLASS(FakeScope, sk::ScopeBehaviour)

  public:
    // Null until a test assigns it, for example from Kit4Test::NewSprite, which keeps the sprite
    // alive.
    engine::Ref<engine::Sprite> sprite;
    // The multipliers are 1 and the offsets zero, so equipping this scope leaves values scaled or
    // shifted by them unchanged.
    float GetMultiplierMouseSensitivity() override { return 1; }
    float GetMultiplierSpread() override { return 1; }
    engine::Vector3 GetOffsetAimingLocation() override { return {}; }
    engine::Vector3 GetOffsetAimingRotation() override { return {}; }
    float GetFieldOfViewMultiplierAim() override { return 1; }
    float GetFieldOfViewMultiplierAimWeapon() override { return 1; }
    engine::Sprite* GetSprite() override { return sprite.get(); }
    float GetSwayMultiplier() override { return 1; }
    void OnAim() override {}
    void OnAimStop() override {}
};

class FakeMagazine : public sk::MagazineBehaviour {
    ENGINE_CLASS(FakeMagazine, sk::MagazineBehaviour)

  public:
    engine::Ref<engine::Sprite> sprite;
    // The same number as FakeWeapon's default capacity, but the two are not linked: changing the
    // weapon's `capacity` does not change this answer.
    int GetAmmunitionTotal() override { return 30; }
    engine::Sprite* GetSprite() override { return sprite.get(); }
};

class FakeLaser : public sk::LaserBehaviour {
    ENGINE_CLASS(FakeLaser, sk::LaserBehaviour)

  public:
    engine::Ref<engine::Sprite> sprite;
    engine::Sprite* GetSprite() override { return sprite.get(); }
    // Both turn-off answers are false, and toggling or hiding keeps no state, so the laser has
    // nothing to observe except its sprite.
    bool GetTurnOffWhileRunning() override { return false; }
    bool GetTurnOffWhileAiming() override { return false; }
    void Toggle() override {}
    void Reapply() override {}
    void Hide() override {}
};

class FakeGrip : public sk::GripBehaviour {
    ENGINE_CLASS(FakeGrip, sk::GripBehaviour)

  public:
    engine::Ref<engine::Sprite> sprite;
    engine::Sprite* GetSprite() override { return sprite.get(); }
};

// Has no socket, fire clip, particles or flash light, so code that uses the muzzle for anything
// but its sprite gets null or zero.
class FakeMuzzle : public sk::MuzzleBehaviour {
    ENGINE_CLASS(FakeMuzzle, sk::MuzzleBehaviour)

  public:
    engine::Ref<engine::Sprite> sprite;
    engine::Transform* GetSocket() override { return nullptr; }
    engine::Sprite* GetSprite() override { return sprite.get(); }
    engine::AudioClipAsset* GetAudioClipFire() override { return nullptr; }
    engine::ParticleSystem* GetParticlesFire() override { return nullptr; }
    int GetParticlesFireCount() override { return 0; }
    engine::Light* GetFlashLight() override { return nullptr; }
    float GetFlashLightDuration() override { return 0; }
    void Effect() override {}
};

// Every slot starts empty and the fixture fills none of them, so by default the weapon has a
// manager but no attachments. A test adds the attachment component it needs and assigns it to the
// slot.
class FakeAttachments : public sk::WeaponAttachmentManagerBehaviour {
    ENGINE_CLASS(FakeAttachments, sk::WeaponAttachmentManagerBehaviour)

  public:
    engine::Ref<sk::ScopeBehaviour> scope;
    // Kept apart from `scope`: with only this one set, GetEquippedScope still returns null, as
    // there is no fallback between the two.
    engine::Ref<sk::ScopeBehaviour> scopeDefault;
    engine::Ref<sk::MagazineBehaviour> magazine;
    engine::Ref<sk::MuzzleBehaviour> muzzle;
    engine::Ref<sk::LaserBehaviour> laser;
    engine::Ref<sk::GripBehaviour> grip;
    sk::ScopeBehaviour* GetEquippedScope() override { return scope.get(); }
    sk::ScopeBehaviour* GetEquippedScopeDefault() override { return scopeDefault.get(); }
    sk::MagazineBehaviour* GetEquippedMagazine() override { return magazine.get(); }
    sk::MuzzleBehaviour* GetEquippedMuzzle() override { return muzzle.get(); }
    sk::LaserBehaviour* GetEquippedLaser() override { return laser.get(); }
    sk::GripBehaviour* GetEquippedGrip() override { return grip.get(); }
};

// A firearm whose every clip is a distinct one, so the tests can tell which was played.
class FakeWeapon : public sk::WeaponBehaviour {
    ENGINE_CLASS(FakeWeapon, sk::WeaponBehaviour)

  public:
    // The values are indices into `clips`, and the fixture fills that array from a list of names
    // in this same order. A new clip goes before ClipCount, which has to stay last because it
    // gives the array its size, and needs a name at the same position in the fixture's list.
    enum Clip {
        HolsterClip,
        UnholsterClip,
        ReloadClip,
        ReloadEmptyClip,
        ReloadOpenClip,
        ReloadInsertClip,
        ReloadCloseClip,
        FireClip,
        FireEmptyClip,
        BoltActionClip,
        ClipCount
    };
    engine::Ref<engine::AudioClipAsset> clips[ClipCount];
    engine::Ref<engine::Sprite> body;
    // Set by the fixture to the FakeAttachments on the same object; a test may clear it to get a
    // weapon without a manager.
    engine::Ref<sk::WeaponAttachmentManagerBehaviour> attachments;
    // Tests set these two numbers directly. The answers about being loaded or full follow from
    // them: 30 of 30 is full, 12 of 30 is loaded but not full, and 0 of 30 has no ammunition.
    int ammunition = 30;
    int capacity = 30;

    engine::Sprite* GetSpriteBody() override { return body.get(); }
    float GetMultiplierMovementSpeed() override { return 1; }
    engine::AudioClipAsset* GetAudioClipHolster() override { return clips[HolsterClip].get(); }
    engine::AudioClipAsset* GetAudioClipUnholster() override { return clips[UnholsterClip].get(); }
    engine::AudioClipAsset* GetAudioClipReload() override { return clips[ReloadClip].get(); }
    engine::AudioClipAsset* GetAudioClipReloadEmpty() override { return clips[ReloadEmptyClip].get(); }
    engine::AudioClipAsset* GetAudioClipReloadOpen() override { return clips[ReloadOpenClip].get(); }
    engine::AudioClipAsset* GetAudioClipReloadInsert() override { return clips[ReloadInsertClip].get(); }
    engine::AudioClipAsset* GetAudioClipReloadClose() override { return clips[ReloadCloseClip].get(); }
    engine::AudioClipAsset* GetAudioClipFireEmpty() override { return clips[FireEmptyClip].get(); }
    engine::AudioClipAsset* GetAudioClipBoltAction() override { return clips[BoltActionClip].get(); }
    engine::AudioClipAsset* GetAudioClipFire() override { return clips[FireClip].get(); }
    int GetAmmunitionCurrent() override { return ammunition; }
    int GetAmmunitionTotal() override { return capacity; }
    bool HasCycledReload() override { return false; }
    engine::Animator* GetAnimator() override { return nullptr; }
    bool CanReloadAimed() override { return true; }
    bool IsAutomatic() override { return false; }
    bool HasAmmunition() override { return ammunition > 0; }
    // The comparison also counts an overfilled weapon as full, for example 31 rounds with a
    // capacity of 30.
    bool IsFull() override { return ammunition >= capacity; }
    bool IsBoltAction() override { return false; }
    bool GetAutomaticallyReloadOnEmpty() override { return false; }
    float GetAutomaticallyReloadOnEmptyDelay() override { return 0; }
    bool CanReloadWhenFull() override { return false; }
    float GetRateOfFire() override { return 600; }
    float GetFieldOfViewMultiplierAim() override { return 1; }
    float GetFieldOfViewMultiplierAimWeapon() override { return 1; }
    engine::RuntimeAnimatorController* GetAnimatorController() override { return nullptr; }
    sk::WeaponAttachmentManagerBehaviour* GetAttachmentManager() override { return attachments.get(); }
    // Firing, reloading and filling leave `ammunition` untouched, so a count set by a test holds
    // until the test changes it.
    void Fire(float) override {}
    void Reload() override {}
    void FillAmmunition(int) override {}
    void SetSlideBack(int) override {}
    void EjectCasing() override {}
};

// Records the one-shot sounds asked for instead of playing them.
class RecordingAudio : public sk::IAudioManagerService {
  public:
    // One request as it arrived. The clip is a plain pointer that the record does not own, meant
    // to be compared with the pointers in FakeWeapon::clips; the settings are reduced to numbers
    // at the time of the call.
    struct Play {
        engine::AudioClipAsset* clip;
        float volume;
        float spatialBlend;
        float delay;  // -1 for an immediate play
    };
    std::vector<Play> plays;

    void PlayOneShot(engine::AudioClipAsset* clip, const sk::AudioSettings& settings) override {
        // The -1 marks the immediate path, so it stays distinct from a delayed request whose delay
        // happens to be 0.
        plays.push_back({clip, settings.Volume(), settings.SpatialBlend(), -1.0f});
    }
    void PlayOneShotDelayed(engine::AudioClipAsset* clip, const sk::AudioSettings& settings,
                            float delay) override {
        plays.push_back({clip, settings.Volume(), settings.SpatialBlend(), delay});
    }
};

// Google Test makes a new fixture object for each test, so the rig, the recorded calls and the
// clips are not carried from one test to the next through its members.
class Kit4Test : public ::testing::Test {
  protected:
    // Services first, then the player rig (active, its first frame not yet stepped).
    void SetUp() override;
    // Destroys the rig before the clips and sprites it points at.
    void TearDown() override;

    // A silent clip named `name`, kept alive by the fixture.
    engine::AudioClipAsset* Clip(const std::string& name);
    // A 4 x 4 sprite kept alive by the fixture.
    engine::Sprite* NewSprite();

    // SetUp does not advance the engine, so a test that depends on per-frame work has to call this
    // itself, with a count when one frame is not enough.
    static void Step(int frames = 1) { engine::Engine::Steps(frames); }

    RecordingAudio* audio = nullptr;  // owned by the service locator
    // These pointers do not own what they point at. They are filled in by SetUp and must not be
    // used once TearDown has reset the engine.
    engine::GameObject* player = nullptr;
    FakeCharacter* character = nullptr;
    FakeMovement* movement = nullptr;
    FakeInteractor* interactor = nullptr;
    FakeInventory* inventory = nullptr;
    FakeWeapon* weapon = nullptr;
    FakeAttachments* attachments = nullptr;
    // As a member it is constructed before SetUp runs and destroyed after TearDown, so it spans
    // the building of the rig too.
    engine::LogCapture logs;

  private:
    // Destroyed with the fixture object, which happens after TearDown; that is what lets the rig
    // go first while its clips and sprites still exist.
    std::vector<std::unique_ptr<engine::AudioClipAsset>> clips;
    std::vector<std::unique_ptr<engine::Sprite>> sprites;
};

}  // namespace kit4test
