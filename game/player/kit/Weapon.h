#pragma once
// The kit's firearm. It shoots by creating projectiles from its template at the player's world camera, or
// at `shootFromPosition` when no player holds it (the shooter NPC), counts rounds against the equipped
// magazine, and drives its own animator for firing, reloading and the slide.
//
// Set-up order: the attachment manager chooses the attachments when the weapon is created; the weapon
// reads them and loads a full magazine on its first frame, so Fire, Reload and the ammunition getters are
// for use from then on.

#include "engine/anim/Animator.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/audio/AudioClipAsset.h"
#include "engine/core/EventList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "game/core/combat/DamageHandler.h"
#include "game/player/kit/WeaponBehaviour.h"
#include "game/player/kit/WeaponInfo.h"

namespace Vellorin::Skelvane {

class CharacterBehaviour;
class GripBehaviour;
class LaserBehaviour;
class MagazineBehaviour;
class MuzzleBehaviour;
class ScopeBehaviour;

class Weapon : public WeaponBehaviour {
    ENGINE_CLASS(Weapon, WeaponBehaviour)

  public:
    // Raised after every Fire and every Reload.
    engine::EventList<> OnFire;
    engine::EventList<> OnReaload;

    engine::Ref<WeaponInfo> _weaponInfo;
    float multiplierMovementSpeed = 1.0f;
    bool automatic = false;
    bool boltAction = false;
    int shotCount = 1;
    // Degrees, before the spread multiplier.
    float spread = 0.25f;
    float projectileImpulse = 400.0f;
    int roundsPerMinutes = 200;
    bool cycledReload = false;
    bool canReloadWhenFull = true;
    bool automaticReloadOnEmpty = false;
    float automaticReloadOnEmptyDelay = 0.25f;
    engine::Ref<engine::Transform> socketEjection;
    bool canReloadAimed = true;
    engine::Ref<engine::GameObject> prefabCasing;
    // Must carry an IProjectile component.
    engine::Ref<engine::GameObject> prefabProjectile;
    engine::Ref<engine::RuntimeAnimatorController> controller;
    engine::Ref<engine::Sprite> spriteBody;
    engine::Ref<engine::AudioClipAsset> audioClipHolster;
    engine::Ref<engine::AudioClipAsset> audioClipUnholster;
    engine::Ref<engine::AudioClipAsset> audioClipReload;
    engine::Ref<engine::AudioClipAsset> audioClipReloadEmpty;
    engine::Ref<engine::AudioClipAsset> audioClipReloadOpen;
    engine::Ref<engine::AudioClipAsset> audioClipReloadInsert;
    engine::Ref<engine::AudioClipAsset> audioClipReloadClose;
    engine::Ref<engine::AudioClipAsset> audioClipFireEmpty;
    engine::Ref<engine::AudioClipAsset> audioClipBoltAction;
    // Shoot from `shootFromPosition` instead of the player's camera.
    bool dontUsePlayer = false;
    engine::Ref<engine::Transform> shootFromPosition;
    // The holder's own damage handler, handed to every projectile so that it never hits its shooter.
    engine::Ref<DamageHandler> clientDamageHandler;

    WeaponInfo* Info() const { return _weaponInfo.get(); }

    engine::Sprite* GetSpriteBody() override { return spriteBody.get(); }
    float GetMultiplierMovementSpeed() override { return multiplierMovementSpeed; }
    engine::AudioClipAsset* GetAudioClipHolster() override { return audioClipHolster.get(); }
    engine::AudioClipAsset* GetAudioClipUnholster() override { return audioClipUnholster.get(); }
    engine::AudioClipAsset* GetAudioClipReload() override { return audioClipReload.get(); }
    engine::AudioClipAsset* GetAudioClipReloadEmpty() override { return audioClipReloadEmpty.get(); }
    engine::AudioClipAsset* GetAudioClipReloadOpen() override { return audioClipReloadOpen.get(); }
    engine::AudioClipAsset* GetAudioClipReloadInsert() override { return audioClipReloadInsert.get(); }
    engine::AudioClipAsset* GetAudioClipReloadClose() override { return audioClipReloadClose.get(); }
    engine::AudioClipAsset* GetAudioClipFireEmpty() override { return audioClipFireEmpty.get(); }
    engine::AudioClipAsset* GetAudioClipBoltAction() override { return audioClipBoltAction.get(); }
    engine::AudioClipAsset* GetAudioClipFire() override;
    int GetAmmunitionCurrent() override { return ammunitionCurrent; }
    int GetAmmunitionTotal() override;
    bool HasCycledReload() override { return cycledReload; }
    engine::Animator* GetAnimator() override { return animator.get(); }
    bool CanReloadAimed() override { return canReloadAimed; }
    bool IsAutomatic() override { return automatic; }
    bool HasAmmunition() override { return ammunitionCurrent > 0; }
    bool IsFull() override;
    bool IsBoltAction() override { return boltAction; }
    bool GetAutomaticallyReloadOnEmpty() override { return automaticReloadOnEmpty; }
    float GetAutomaticallyReloadOnEmptyDelay() override { return automaticReloadOnEmptyDelay; }
    bool CanReloadWhenFull() override { return canReloadWhenFull; }
    float GetRateOfFire() override { return static_cast<float>(roundsPerMinutes); }
    float GetFieldOfViewMultiplierAim() override;
    float GetFieldOfViewMultiplierAimWeapon() override;
    engine::RuntimeAnimatorController* GetAnimatorController() override { return controller.get(); }
    WeaponAttachmentManagerBehaviour* GetAttachmentManager() override { return attachmentManager.get(); }

    // Does not check the rounds: an empty weapon still shoots (the character checks HasAmmunition first).
    void Fire(float spreadMultiplier) override;
    void Reload() override;
    void FillAmmunition(int amount) override;
    void SetSlideBack(int back) override;
    void EjectCasing() override;

  protected:
    void Awake() override;
    void Start() override;

  private:
    engine::Ref<engine::Animator> animator;
    engine::Ref<WeaponAttachmentManagerBehaviour> attachmentManager;
    int ammunitionCurrent = 0;
    engine::Ref<ScopeBehaviour> scopeBehaviour;
    engine::Ref<MagazineBehaviour> magazineBehaviour;
    engine::Ref<MuzzleBehaviour> muzzleBehaviour;
    engine::Ref<LaserBehaviour> laserBehaviour;
    engine::Ref<GripBehaviour> gripBehaviour;
    engine::Ref<CharacterBehaviour> characterBehaviour;
    engine::Ref<engine::Transform> playerCamera;
};

}  // namespace Vellorin::Skelvane
