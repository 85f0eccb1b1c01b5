#pragma once
// The abstract kit weapon. The character, the inventory, the motions, the heads-up display and the shooter
// NPC see a firearm only through this base; `Weapon` is its one concrete class.

#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
class AudioClipAsset;
class RuntimeAnimatorController;
class Sprite;
}  // namespace engine

namespace Vellorin::Skelvane {

class WeaponAttachmentManagerBehaviour;

class WeaponBehaviour : public engine::Behaviour {
    ENGINE_CLASS(WeaponBehaviour, engine::Behaviour)

  public:
    virtual engine::Sprite* GetSpriteBody() = 0;
    virtual float GetMultiplierMovementSpeed() = 0;

    virtual engine::AudioClipAsset* GetAudioClipHolster() = 0;
    virtual engine::AudioClipAsset* GetAudioClipUnholster() = 0;
    virtual engine::AudioClipAsset* GetAudioClipReload() = 0;
    virtual engine::AudioClipAsset* GetAudioClipReloadEmpty() = 0;
    virtual engine::AudioClipAsset* GetAudioClipReloadOpen() = 0;
    virtual engine::AudioClipAsset* GetAudioClipReloadInsert() = 0;
    virtual engine::AudioClipAsset* GetAudioClipReloadClose() = 0;
    virtual engine::AudioClipAsset* GetAudioClipFireEmpty() = 0;
    virtual engine::AudioClipAsset* GetAudioClipBoltAction() = 0;
    // The equipped muzzle's fire sound.
    virtual engine::AudioClipAsset* GetAudioClipFire() = 0;

    virtual int GetAmmunitionCurrent() = 0;
    // The magazine's capacity; 0 without a magazine.
    virtual int GetAmmunitionTotal() = 0;
    virtual bool HasCycledReload() = 0;
    virtual engine::Animator* GetAnimator() = 0;
    virtual bool CanReloadAimed() = 0;
    virtual bool IsAutomatic() = 0;
    virtual bool HasAmmunition() = 0;
    virtual bool IsFull() = 0;
    virtual bool IsBoltAction() = 0;
    virtual bool GetAutomaticallyReloadOnEmpty() = 0;
    virtual float GetAutomaticallyReloadOnEmptyDelay() = 0;
    virtual bool CanReloadWhenFull() = 0;
    // Rounds per minute.
    virtual float GetRateOfFire() = 0;
    // The equipped scope's factors; 1 without a scope.
    virtual float GetFieldOfViewMultiplierAim() = 0;
    virtual float GetFieldOfViewMultiplierAimWeapon() = 0;
    // The character's animator controller while this weapon is equipped.
    virtual engine::RuntimeAnimatorController* GetAnimatorController() = 0;
    virtual WeaponAttachmentManagerBehaviour* GetAttachmentManager() = 0;

    // One shot: `spreadMultiplier` scales the weapon's spread (1 from the hip, the scope's factor aimed).
    virtual void Fire(float spreadMultiplier) = 0;
    // Starts the reload animation and sound; the rounds arrive later through FillAmmunition.
    virtual void Reload() = 0;
    // 0 fills the magazine; any other amount is added and clamped to the capacity.
    virtual void FillAmmunition(int amount) = 0;
    virtual void SetSlideBack(int back) = 0;
    virtual void EjectCasing() = 0;

  protected:
    // Creation and first-frame steps; the concrete weapon overrides both.
    void Awake() override {}
    void Start() override {}
};

}  // namespace Vellorin::Skelvane
