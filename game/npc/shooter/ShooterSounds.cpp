/*
 * Links the weapon's fire and reload events to an audio source. Awake adds the listeners, each
 * handler asks the weapon for its clip at the moment of the event, so a changed clip is heard from
 * the next sound on, and both end in PlaySound.
 */
#include "game/npc/shooter/ShooterSounds.h"

#include "engine/log/Debug.h"

namespace Scripts::NPC::Shooter {

ENGINE_REGISTER(ShooterSounds, "_Scripts.NPC.Shooter.ShooterSounds") {
    r.Field("weapon", &ShooterSounds::weapon);
    r.Field("audioSource", &ShooterSounds::audioSource);
}

void ShooterSounds::Awake() {
    Vellorin::Skelvane::Weapon* gun = weapon.get();
    // With no weapon no listener is added, and sounds then come only from outside calls to
    // PlaySound.
    if (!gun) {
        engine::Debug::LogError("ShooterSounds on '{}' has no weapon to listen to", gameObject()->name());
        return;
    }
    gun->OnFire.AddListener(this, &ShooterSounds::HandleFire);
    gun->OnReaload.AddListener(this, &ShooterSounds::HandleReload);
}

void ShooterSounds::HandleFire() {
    if (Vellorin::Skelvane::Weapon* gun = weapon.get()) PlaySound(gun->GetAudioClipFire());
}

void ShooterSounds::HandleReload() {
    if (Vellorin::Skelvane::Weapon* gun = weapon.get()) PlaySound(gun->GetAudioClipReload());
}

void ShooterSounds::PlaySound(engine::AudioClipAsset* clip) {
    if (engine::AudioSource* source = audioSource.get(); source && clip) source->PlayOneShot(clip);
}

}  // namespace Scripts::NPC::Shooter
