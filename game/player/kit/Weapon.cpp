/*
 * Implements a weapon that fires projectiles from a transform and tracks the rounds in its
 * magazine. Awake finds the components and the transform to shoot from, and Start caches the
 * equipped attachments and fills the magazine; the other methods work from those cached pointers.
 * Fire lowers the count, plays the effects and spawns the projectiles. Reload only starts the
 * animation and sound, and the count goes up in FillAmmunition.
 */
#include "game/player/kit/Weapon.h"

#include <algorithm>

#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "game/player/kit/CharacterBehaviour.h"
#include "game/player/kit/GripBehaviour.h"
#include "game/player/kit/IAudioManagerService.h"
#include "game/player/kit/IGameModeService.h"
#include "game/player/kit/IProjectile.h"
#include "game/player/kit/LaserBehaviour.h"
#include "game/player/kit/MagazineBehaviour.h"
#include "game/player/kit/MuzzleBehaviour.h"
#include "game/player/kit/ScopeBehaviour.h"
#include "game/player/kit/ServiceLocator.h"
#include "game/player/kit/WeaponAttachmentManagerBehaviour.h"

namespace Vellorin::Skelvane {

void Weapon::Awake() {
    animator = GetComponent<engine::Animator>();
    attachmentManager = GetComponent<WeaponAttachmentManagerBehaviour>();
    characterBehaviour = ServiceLocator::Current().Get<IGameModeService>()->GetPlayerCharacter();
    // Despite its name, playerCamera is simply the transform that shots leave from:
    // shootFromPosition when dontUsePlayer is set, otherwise the transform of the player's world
    // camera.
    if (dontUsePlayer) {
        playerCamera = shootFromPosition;
    } else if (characterBehaviour) {
        // Without a player (or its camera) there is nothing to shoot from, and Fire does nothing.
        if (engine::Camera* camera = characterBehaviour->GetCameraWorld()) playerCamera = camera->transform();
    }
}

// Needs an attachment manager and an equipped magazine. The magazine has to be fetched before the
// last line, which starts the weapon with a full count.
void Weapon::Start() {
    scopeBehaviour = attachmentManager->GetEquippedScope();
    magazineBehaviour = attachmentManager->GetEquippedMagazine();
    muzzleBehaviour = attachmentManager->GetEquippedMuzzle();
    laserBehaviour = attachmentManager->GetEquippedLaser();
    gripBehaviour = attachmentManager->GetEquippedGrip();
    ammunitionCurrent = magazineBehaviour->GetAmmunitionTotal();
}

engine::AudioClipAsset* Weapon::GetAudioClipFire() {
    return muzzleBehaviour->GetAudioClipFire();
}

// Gives 0 without a magazine, which also makes 0 the upper limit when FillAmmunition adds rounds.
int Weapon::GetAmmunitionTotal() {
    return magazineBehaviour ? magazineBehaviour->GetAmmunitionTotal() : 0;
}

bool Weapon::IsFull() {
    return ammunitionCurrent == magazineBehaviour->GetAmmunitionTotal();
}

// Without a scope the factor is 1, which leaves a field of view multiplied by it unchanged.
float Weapon::GetFieldOfViewMultiplierAim() {
    return scopeBehaviour ? scopeBehaviour->GetFieldOfViewMultiplierAim() : 1.0f;
}

float Weapon::GetFieldOfViewMultiplierAimWeapon() {
    return scopeBehaviour ? scopeBehaviour->GetFieldOfViewMultiplierAimWeapon() : 1.0f;
}

void Weapon::Fire(float spreadMultiplier) {
    if (!muzzleBehaviour || !playerCamera) return;

    animator->Play("Fire", 0, 0.0f);

    // From 1 round this gives 0, and the slide is set back with the last round. From 0 it gives
    // -1, which is stored as 0 so that the count does not go negative.
    const int remaining = ammunitionCurrent - 1;
    if (remaining < 0) {
        ammunitionCurrent = 0;
        SetSlideBack(1);
    } else {
        // The cap matters when the count is above the magazine's total: 40 rounds with a total of
        // 30 become 30, not 39.
        ammunitionCurrent = std::min(remaining, magazineBehaviour->GetAmmunitionTotal());
        if (ammunitionCurrent == 0) SetSlideBack(1);
    }

    muzzleBehaviour->Effect();

    const float s = spread * spreadMultiplier;
    for (int i = 0; i < shotCount; ++i) {
        // Drawn inside the loop, so the projectiles of one shot scatter separately. With spread
        // 0.5 and a multiplier of 2, s is 1, and x and y each stay within -1 to 1.
        const engine::Vector3 r = engine::Random::insideUnitSphere();
        // The offset is laid out in the camera's own x and y axes, turned into world space and
        // then added to the camera's Euler angles.
        const engine::Vector3 offset = playerCamera->TransformDirection({r.x * s, r.y * s, 0.0f});
        const engine::Quaternion rotation = engine::Quaternion::Euler(playerCamera->eulerAngles() + offset);
        engine::GameObject* created =
            engine::Instantiate(prefabProjectile, playerCamera->position(), rotation);
        auto* projectile = created->GetComponent<Legacy::IProjectile>();
        // A prefab without the projectile component is still spawned; only its set-up is skipped.
        if (!projectile) continue;
        projectile->Init(_weaponInfo->Projectile(), projectileImpulse);
        projectile->SetClientDamageHandler(clientDamageHandler.get());
    }

    engine::Debug::Log("Fired");
    // Raised once per call, whatever shotCount is, and after the count has changed and the
    // projectiles exist.
    OnFire.Invoke();
}

void Weapon::Reload() {
    animator->SetBool("Reloading", true);
    // Read once so that sound and animation agree on whether rounds are left. A cycled reload
    // replaces only the animation; its sound still depends on this flag.
    const bool loaded = HasAmmunition();
    ServiceLocator::Current().Get<IAudioManagerService>()->PlayOneShot(
        (loaded ? audioClipReload : audioClipReloadEmpty).get(), AudioSettings(1.0f, 0.0f, false));
    animator->Play(cycledReload ? "Reload Open" : (loaded ? "Reload" : "Reload Empty"), 0, 0.0f);
    OnReaload.Invoke();
}

// An amount of 0 means fill up completely; any other amount is added and held between 0 and the
// total. With 5 of 30 rounds, 10 gives 15 and 40 gives 30, while -10 gives 0.
void Weapon::FillAmmunition(int amount) {
    ammunitionCurrent = amount != 0 ? std::clamp(ammunitionCurrent + amount, 0, GetAmmunitionTotal())
                                    : magazineBehaviour->GetAmmunitionTotal();
}

// Any non-zero value sets the slide back, and 0 releases it.
void Weapon::SetSlideBack(int back) {
    animator->SetBool("Slide Back", back != 0);
}

void Weapon::EjectCasing() {
    // Both the casing prefab and the ejection socket are optional; if either is unset, no casing
    // appears.
    if (prefabCasing && socketEjection)
        engine::Instantiate(prefabCasing, socketEjection->position(), socketEjection->rotation());
}

}  // namespace Vellorin::Skelvane

// Registers the events, tuning values, prefabs and clips. The pointers that Awake and Start look
// up are left out, as is the running ammunition count, since they are set again at start-up.
ENGINE_REGISTER(Vellorin::Skelvane::Weapon, "Vellorin.Skelvane.Weapon") {
    using Vellorin::Skelvane::Weapon;
    r.Field("OnFire", &Weapon::OnFire);
    r.Field("OnReaload", &Weapon::OnReaload);
    r.Field("_weaponInfo", &Weapon::_weaponInfo);
    r.Field("multiplierMovementSpeed", &Weapon::multiplierMovementSpeed);
    r.Field("automatic", &Weapon::automatic);
    r.Field("boltAction", &Weapon::boltAction);
    r.Field("shotCount", &Weapon::shotCount);
    r.Field("spread", &Weapon::spread);
    r.Field("projectileImpulse", &Weapon::projectileImpulse);
    r.Field("roundsPerMinutes", &Weapon::roundsPerMinutes);
    r.Field("cycledReload", &Weapon::cycledReload);
    r.Field("canReloadWhenFull", &Weapon::canReloadWhenFull);
    r.Field("automaticReloadOnEmpty", &Weapon::automaticReloadOnEmpty);
    r.Field("automaticReloadOnEmptyDelay", &Weapon::automaticReloadOnEmptyDelay);
    r.Field("socketEjection", &Weapon::socketEjection);
    r.Field("canReloadAimed", &Weapon::canReloadAimed);
    r.Field("prefabCasing", &Weapon::prefabCasing);
    r.Field("prefabProjectile", &Weapon::prefabProjectile);
    r.Field("controller", &Weapon::controller);
    r.Field("spriteBody", &Weapon::spriteBody);
    r.Field("audioClipHolster", &Weapon::audioClipHolster);
    r.Field("audioClipUnholster", &Weapon::audioClipUnholster);
    r.Field("audioClipReload", &Weapon::audioClipReload);
    r.Field("audioClipReloadEmpty", &Weapon::audioClipReloadEmpty);
    r.Field("audioClipReloadOpen", &Weapon::audioClipReloadOpen);
    r.Field("audioClipReloadInsert", &Weapon::audioClipReloadInsert);
    r.Field("audioClipReloadClose", &Weapon::audioClipReloadClose);
    r.Field("audioClipFireEmpty", &Weapon::audioClipFireEmpty);
    r.Field("audioClipBoltAction", &Weapon::audioClipBoltAction);
    r.Field("dontUsePlayer", &Weapon::dontUsePlayer);
    r.Field("shootFromPosition", &Weapon::shootFromPosition);
    r.Field("clientDamageHandler", &Weapon::clientDamageHandler);
}
