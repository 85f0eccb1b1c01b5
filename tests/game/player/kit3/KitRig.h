#pragma once
// A small first-person rig for the movement, look and motion tests: stand-ins for the character, its
// inventory, a weapon with a scope and the movement (each exposing the state the code under test reads),
// an arms animator with the parameters the motions read, and a floor to walk on.

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/log/LogCapture.h"
#include "game/player/kit/CharacterBehaviour.h"
#include "game/player/kit/InventoryBehaviour.h"
#include "game/player/kit/MovementBehaviour.h"
#include "game/player/kit/ScopeBehaviour.h"
#include "game/player/kit/WeaponAttachmentManagerBehaviour.h"
#include "game/player/kit/WeaponBehaviour.h"

namespace kit3test {

using namespace Vellorin::Skelvane;

class TestCharacter : public CharacterBehaviour {
    ENGINE_CLASS(TestCharacter, CharacterBehaviour)

  public:
    engine::Vector2 movementInput;
    engine::Vector2 lookInput;
    bool running = false;
    bool aiming = false;
    bool cursorLocked = true;
    int shotsFired = 0;
    engine::Ref<InventoryBehaviour> inventory;

    int GetShotsFired() override { return shotsFired; }
    bool IsLowered() override { return false; }
    engine::Camera* GetCameraWorld() override { return nullptr; }
    engine::Camera* GetCameraDepth() override { return nullptr; }
    InventoryBehaviour* GetInventory() override { return inventory.get(); }
    int GetGrenadesCurrent() override { return 0; }
    int GetGrenadesTotal() override { return 0; }
    bool IsRunning() override { return running; }
    bool IsHolstered() override { return false; }
    bool IsCrouching() override { return false; }
    bool IsReloading() override { return false; }
    bool IsThrowingGrenade() override { return false; }
    bool IsMeleeing() override { return false; }
    bool IsAiming() override { return aiming; }
    bool IsCursorLocked() override { return cursorLocked; }
    bool IsTutorialTextVisible() override { return false; }
    engine::Vector2 GetInputMovement() override { return movementInput; }
    engine::Vector2 GetInputLook() override { return lookInput; }
    const AudioClips& GetAudioClipsGrenadeThrow() override { return clips; }
    const AudioClips& GetAudioClipsMelee() override { return clips; }
    bool IsInspecting() override { return false; }
    bool IsHoldingButtonFire() override { return false; }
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
    AudioClips clips;
};

class TestInventory : public InventoryBehaviour {
    ENGINE_CLASS(TestInventory, InventoryBehaviour)

  public:
    engine::Ref<WeaponBehaviour> equipped;

    int GetLastIndex() override { return 0; }
    int GetNextIndex() override { return 0; }
    WeaponBehaviour* GetEquipped() override { return equipped.get(); }
    int GetEquippedIndex() override { return equipped ? 0 : -1; }
    void Init(int) override {}
    WeaponBehaviour* Equip(int) override { return equipped.get(); }
};

class TestScope : public ScopeBehaviour {
    ENGINE_CLASS(TestScope, ScopeBehaviour)

  public:
    engine::Vector3 aimingLocation;
    engine::Vector3 aimingRotation;
    float swayMultiplier = 1.0f;

    float GetMultiplierMouseSensitivity() override { return 1.0f; }
    float GetMultiplierSpread() override { return 1.0f; }
    engine::Vector3 GetOffsetAimingLocation() override { return aimingLocation; }
    engine::Vector3 GetOffsetAimingRotation() override { return aimingRotation; }
    float GetFieldOfViewMultiplierAim() override { return 1.0f; }
    float GetFieldOfViewMultiplierAimWeapon() override { return 1.0f; }
    engine::Sprite* GetSprite() override { return nullptr; }
    float GetSwayMultiplier() override { return swayMultiplier; }
    void OnAim() override {}
    void OnAimStop() override {}
};

class TestAttachments : public WeaponAttachmentManagerBehaviour {
    ENGINE_CLASS(TestAttachments, WeaponAttachmentManagerBehaviour)

  public:
    engine::Ref<ScopeBehaviour> scope;

    ScopeBehaviour* GetEquippedScope() override { return scope.get(); }
    ScopeBehaviour* GetEquippedScopeDefault() override { return scope.get(); }
    MagazineBehaviour* GetEquippedMagazine() override { return nullptr; }
    MuzzleBehaviour* GetEquippedMuzzle() override { return nullptr; }
    LaserBehaviour* GetEquippedLaser() override { return nullptr; }
    GripBehaviour* GetEquippedGrip() override { return nullptr; }
};

class TestWeapon : public WeaponBehaviour {
    ENGINE_CLASS(TestWeapon, WeaponBehaviour)

  public:
    float movementSpeedMultiplier = 1.0f;
    engine::Ref<WeaponAttachmentManagerBehaviour> attachments;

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
    int GetAmmunitionCurrent() override { return 0; }
    int GetAmmunitionTotal() override { return 0; }
    bool HasCycledReload() override { return false; }
    engine::Animator* GetAnimator() override { return nullptr; }
    bool CanReloadAimed() override { return false; }
    bool IsAutomatic() override { return false; }
    bool HasAmmunition() override { return false; }
    bool IsFull() override { return false; }
    bool IsBoltAction() override { return false; }
    bool GetAutomaticallyReloadOnEmpty() override { return false; }
    float GetAutomaticallyReloadOnEmptyDelay() override { return 0.0f; }
    bool CanReloadWhenFull() override { return false; }
    float GetRateOfFire() override { return 0.0f; }
    float GetFieldOfViewMultiplierAim() override { return 1.0f; }
    float GetFieldOfViewMultiplierAimWeapon() override { return 1.0f; }
    engine::RuntimeAnimatorController* GetAnimatorController() override { return nullptr; }
    WeaponAttachmentManagerBehaviour* GetAttachmentManager() override { return attachments.get(); }
    void Fire(float) override {}
    void Reload() override {}
    void FillAmmunition(int) override {}
    void SetSlideBack(int) override {}
    void EjectCasing() override {}
};

// A movement whose ground and jump state the test sets directly.
class TestMovement : public MovementBehaviour {
    ENGINE_CLASS(TestMovement, MovementBehaviour)

  public:
    bool grounded = true;
    bool wasGroundedFlag = true;
    bool jumping = false;
    float lastJumpTime = 0.0f;
    engine::Vector3 velocity;

    float GetLastJumpTime() override { return lastJumpTime; }
    float GetMultiplierForward() override { return 1.0f; }
    float GetMultiplierSideways() override { return 1.0f; }
    float GetMultiplierBackwards() override { return 1.0f; }
    engine::Vector3 GetVelocity() override { return velocity; }
    bool IsGrounded() override { return grounded; }
    bool WasGrounded() override { return wasGroundedFlag; }
    bool IsJumping() override { return jumping; }
    bool CanCrouch(bool) override { return true; }
    bool IsCrouching() override { return false; }
    void Jump() override {}
    void StartUsingJetpack() override {}
    void StopUsingJetpack() override {}
    void Crouch(bool) override {}
    void TryCrouch(bool) override {}
    void TryToggleCrouch() override {}
};

// The service locator with the game-mode service, a player object carrying the test character and an
// inventory holding one weapon (with feel data and a scope), and an arms animator.
class KitRig : public ::testing::Test {
  protected:
    void SetUp() override;

    // A static floor whose top is at y = 0.
    static void Floor();
    // A static box of the given centre and size.
    static engine::GameObject* Box(const char* name, engine::Vector3 center, engine::Vector3 size);

    // Steps `frames` frames.
    static void Frames(int frames);

    engine::GameObject* player = nullptr;
    TestCharacter* character = nullptr;
    TestInventory* inventory = nullptr;
    TestWeapon* weapon = nullptr;
    TestAttachments* attachments = nullptr;
    TestScope* scope = nullptr;
    engine::Animator* arms = nullptr;
    engine::LogCapture logs;

  private:
    std::unique_ptr<engine::RuntimeAnimatorController> armsController;
};

}  // namespace kit3test
