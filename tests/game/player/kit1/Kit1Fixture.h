#pragma once
// A small first-person rig built in code for the character, inventory and input relay tests: a player
// with the character, a stand-in movement, an inventory of stand-in weapons (each with a scope, a magazine
// and a laser), the arms' animator with every layer, state and parameter the character uses, and both
// cameras. Input callbacks are delivered as the input system would.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionContext.h"
#include "engine/render/Camera.h"
#include "game/player/kit/Character.h"
#include "game/player/kit/Inventory.h"
#include "game/player/kit/ItemAnimationDataBehaviour.h"
#include "game/player/kit/LaserBehaviour.h"
#include "game/player/kit/LowerData.h"
#include "game/player/kit/MagazineBehaviour.h"
#include "game/player/kit/MovementBehaviour.h"
#include "game/player/kit/ScopeBehaviour.h"
#include "game/player/kit/WeaponAttachmentManagerBehaviour.h"
#include "game/player/kit/WeaponBehaviour.h"

namespace kit1test {

namespace sk = Vellorin::Skelvane;

class FakeScope : public sk::ScopeBehaviour {
    ENGINE_CLASS(FakeScope, sk::ScopeBehaviour)
  public:
    float sensitivity = 0.5f;
    float spread = 0.25f;
    int aims = 0;
    int aimStops = 0;
    float GetMultiplierMouseSensitivity() override { return sensitivity; }
    float GetMultiplierSpread() override { return spread; }
    engine::Vector3 GetOffsetAimingLocation() override { return {}; }
    engine::Vector3 GetOffsetAimingRotation() override { return {}; }
    float GetFieldOfViewMultiplierAim() override { return 0.9f; }
    float GetFieldOfViewMultiplierAimWeapon() override { return 0.7f; }
    engine::Sprite* GetSprite() override { return nullptr; }
    float GetSwayMultiplier() override { return 1; }
    void OnAim() override { ++aims; }
    void OnAimStop() override { ++aimStops; }
};

class FakeMagazine : public sk::MagazineBehaviour {
    ENGINE_CLASS(FakeMagazine, sk::MagazineBehaviour)
  public:
    int GetAmmunitionTotal() override { return 30; }
    engine::Sprite* GetSprite() override { return nullptr; }
};

class FakeLaser : public sk::LaserBehaviour {
    ENGINE_CLASS(FakeLaser, sk::LaserBehaviour)
  public:
    bool offWhileAiming = true;
    bool offWhileRunning = false;
    int toggles = 0;
    int hides = 0;
    int reapplies = 0;
    engine::Sprite* GetSprite() override { return nullptr; }
    bool GetTurnOffWhileRunning() override { return offWhileRunning; }
    bool GetTurnOffWhileAiming() override { return offWhileAiming; }
    void Toggle() override { ++toggles; }
    void Reapply() override { ++reapplies; }
    void Hide() override { ++hides; }
};

class FakeAttachments : public sk::WeaponAttachmentManagerBehaviour {
    ENGINE_CLASS(FakeAttachments, sk::WeaponAttachmentManagerBehaviour)
  public:
    engine::Ref<sk::ScopeBehaviour> scope;
    engine::Ref<sk::MagazineBehaviour> magazine;
    engine::Ref<sk::LaserBehaviour> laser;
    sk::ScopeBehaviour* GetEquippedScope() override { return scope.get(); }
    sk::ScopeBehaviour* GetEquippedScopeDefault() override { return scope.get(); }
    sk::MagazineBehaviour* GetEquippedMagazine() override { return magazine.get(); }
    sk::MuzzleBehaviour* GetEquippedMuzzle() override { return nullptr; }
    sk::LaserBehaviour* GetEquippedLaser() override { return laser.get(); }
    sk::GripBehaviour* GetEquippedGrip() override { return nullptr; }
};

// Lowering data is present while `lowerData` is set.
class FakeItemData : public sk::ItemAnimationDataBehaviour {
    ENGINE_CLASS(FakeItemData, sk::ItemAnimationDataBehaviour)
  public:
    sk::LowerData* lowerData = nullptr;
    sk::RecoilData* GetCameraRecoilData() override { return nullptr; }
    sk::RecoilData* GetWeaponRecoilData() override { return nullptr; }
    sk::RecoilData* GetRecoilData(sk::MotionType) override { return nullptr; }
    sk::LowerData* GetLowerData() override { return lowerData; }
    sk::LeaningData* GetLeaningData() override { return nullptr; }
    sk::ItemOffsets* GetItemOffsets() override { return nullptr; }
};

// A firearm that counts what it is told; firing uses up one round.
class FakeWeapon : public sk::WeaponBehaviour {
    ENGINE_CLASS(FakeWeapon, sk::WeaponBehaviour)
  public:
    int ammunition = 30;
    int capacity = 30;
    bool automatic = false;
    bool boltAction = false;
    bool cycledReload = false;
    bool reloadOnEmpty = false;
    float reloadOnEmptyDelay = 0.5f;
    bool reloadWhenFull = false;
    bool reloadAimed = true;
    float rateOfFire = 600;
    engine::Ref<engine::RuntimeAnimatorController> controller;
    engine::Ref<engine::Animator> animator;
    engine::Ref<FakeAttachments> attachments;

    std::vector<double> shotTimes;
    std::vector<float> spreads;
    int reloads = 0;
    int casings = 0;
    std::vector<int> fills;
    std::vector<int> slides;

    engine::Sprite* GetSpriteBody() override { return nullptr; }
    float GetMultiplierMovementSpeed() override { return 1; }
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
    bool IsFull() override { return ammunition >= capacity; }
    bool IsBoltAction() override { return boltAction; }
    bool GetAutomaticallyReloadOnEmpty() override { return reloadOnEmpty; }
    float GetAutomaticallyReloadOnEmptyDelay() override { return reloadOnEmptyDelay; }
    bool CanReloadWhenFull() override { return reloadWhenFull; }
    float GetRateOfFire() override { return rateOfFire; }
    float GetFieldOfViewMultiplierAim() override { return 0.9f; }
    float GetFieldOfViewMultiplierAimWeapon() override { return 0.7f; }
    engine::RuntimeAnimatorController* GetAnimatorController() override { return controller.get(); }
    sk::WeaponAttachmentManagerBehaviour* GetAttachmentManager() override { return attachments.get(); }
    void Fire(float spreadMultiplier) override;
    void Reload() override { ++reloads; }
    void FillAmmunition(int amount) override { fills.push_back(amount); }
    void SetSlideBack(int back) override { slides.push_back(back); }
    void EjectCasing() override { ++casings; }
};

class FakeMovement : public sk::MovementBehaviour {
    ENGINE_CLASS(FakeMovement, sk::MovementBehaviour)
  public:
    bool grounded = true;
    bool crouching = false;
    int jumps = 0;
    int jetpackStarts = 0;
    int jetpackStops = 0;
    int crouchToggles = 0;
    std::vector<bool> crouchRequests;  // TryCrouch values, one per call
    float GetLastJumpTime() override { return 0; }
    float GetMultiplierForward() override { return 1; }
    float GetMultiplierSideways() override { return 0.8f; }
    float GetMultiplierBackwards() override { return 0.6f; }
    engine::Vector3 GetVelocity() override { return {}; }
    bool IsGrounded() override { return grounded; }
    bool WasGrounded() override { return grounded; }
    bool IsJumping() override { return false; }
    bool CanCrouch(bool) override { return true; }
    bool IsCrouching() override { return crouching; }
    void Jump() override { ++jumps; }
    void StartUsingJetpack() override { ++jetpackStarts; }
    void StopUsingJetpack() override { ++jetpackStops; }
    void Crouch(bool value) override { crouching = value; }
    void TryCrouch(bool value) override {
        crouchRequests.push_back(value);
        crouching = value;
    }
    void TryToggleCrouch() override {
        ++crouchToggles;
        crouching = !crouching;
    }
};

struct Rig {
    engine::GameObject* player = nullptr;
    sk::Character* character = nullptr;
    FakeMovement* movement = nullptr;
    sk::Inventory* inventory = nullptr;
    engine::Animator* animator = nullptr;
    engine::Camera* world = nullptr;
    engine::Camera* depth = nullptr;
    engine::GameObject* knife = nullptr;
    std::vector<FakeWeapon*> weapons;
    std::vector<FakeScope*> scopes;
    std::vector<FakeLaser*> lasers;
    std::vector<engine::GameObject*> magazines;
};

class Kit1Test : public ::testing::Test {
  protected:
    void SetUp() override;
    // Destroys the rig before the controller and lowering data it points at.
    void TearDown() override;

    // A player with `weaponCount` weapons. `configure` runs before the player is activated (before the
    // character's creation step), the place to change fields the character reads when it is created.
    // A clean engine for the next row of a table of cases.
    void Reset();

    Rig MakeRig(int weaponCount = 1, const std::function<void(Rig&)>& configure = {});

    static void Step(int frames = 1) { engine::Engine::Steps(frames); }
    // Steps frames until `seconds` of game time have passed.
    static void StepSeconds(float seconds);

    // Delivers one input callback in `phase` with `value`, as the input system does.
    template <class T>
    static void Send(T& target, void (T::*callback)(const engine::InputActionContext*),
                     engine::InputActionPhase phase, engine::Vector2 value = {},
                     engine::InputValueType valueType = engine::InputValueType::Button) {
        const engine::InputAction& action = Action(valueType);
        engine::InputActionContext context;
        context.Set(action, phase, value, 0);
        (target.*callback)(&context);
    }
    // A button press: started then performed.
    template <class T>
    static void Press(T& target, void (T::*callback)(const engine::InputActionContext*)) {
        Send(target, callback, engine::InputActionPhase::Started);
        Send(target, callback, engine::InputActionPhase::Performed);
    }
    template <class T>
    static void Release(T& target, void (T::*callback)(const engine::InputActionContext*)) {
        Send(target, callback, engine::InputActionPhase::Canceled);
    }

    // The state the layer plays or blends into, by name.
    static bool Playing(const engine::Animator& animator, std::string_view layer, std::string_view state);

    std::unique_ptr<engine::RuntimeAnimatorController> controller;
    std::unique_ptr<sk::LowerData> lowerData;

  private:
    static const engine::InputAction& Action(engine::InputValueType valueType);
};

}  // namespace kit1test
