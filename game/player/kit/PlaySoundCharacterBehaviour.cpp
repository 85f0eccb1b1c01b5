/*
 * Turns the entry into an animator state into one delayed sound. OnStateEnter finds the player
 * character and its inventory, keeps both for later entries, and passes the clip chosen by
 * PickClip to the audio service. PickClip uses those references and the equipped weapon without
 * testing them, so it must run after the checks in OnStateEnter.
 */
#include "game/player/kit/PlaySoundCharacterBehaviour.h"

#include "engine/audio/AudioClipAsset.h"
#include "engine/core/Random.h"
#include "game/player/kit/CharacterBehaviour.h"
#include "game/player/kit/IAudioManagerService.h"
#include "game/player/kit/IGameModeService.h"
#include "game/player/kit/InventoryBehaviour.h"
#include "game/player/kit/ServiceLocator.h"
#include "game/player/kit/WeaponBehaviour.h"

namespace Vellorin::Skelvane {

using SoundType = PlaySoundCharacterBehaviour::SoundType;

// These names and numbers mirror the SoundType enum in the header and must change together with
// it.
ENGINE_DEFINE_ENUM(PlaySoundCharacterBehaviour::SoundType,
                   "Vellorin.Skelvane.PlaySoundCharacterBehaviour.SoundType",
                   {{"GrenadeThrow", 0},
                    {"Melee", 1},
                    {"Holster", 2},
                    {"Unholster", 3},
                    {"Reload", 4},
                    {"ReloadEmpty", 5},
                    {"ReloadOpen", 6},
                    {"ReloadInsert", 7},
                    {"ReloadClose", 8},
                    {"Fire", 9},
                    {"FireEmpty", 10},
                    {"BoltAction", 11}})

ENGINE_REGISTER(PlaySoundCharacterBehaviour, "Vellorin.Skelvane.PlaySoundCharacterBehaviour") {
    r.Field("delay", &PlaySoundCharacterBehaviour::delay);
    r.Field("soundType", &PlaySoundCharacterBehaviour::soundType);
    r.Field("audioSettings", &PlaySoundCharacterBehaviour::audioSettings);
}

namespace {

engine::AudioClipAsset* RandomClip(const CharacterBehaviour::AudioClips& clips) {
    // Tested first because an empty list has no valid index to draw.
    if (clips.empty()) return nullptr;
    // Relies on the upper bound being exclusive: three clips give Range(0, 3), so the index is 0,
    // 1 or 2.
    return clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))].get();
}

}  // namespace

void PlaySoundCharacterBehaviour::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    // The lookup is repeated on each entry until it finds a character.
    if (!playerCharacter)
        playerCharacter = ServiceLocator::Current().Get<IGameModeService>()->GetPlayerCharacter();
    if (!playerCharacter) return;
    if (!playerInventory) playerInventory = playerCharacter->GetInventory();
    // The weapon is required for every sound type, including the grenade and melee sounds that
    // come from the character.
    if (!playerInventory || !playerInventory->GetEquipped()) return;

    // The audio service lives on an object of its own, so it is asked for on every play rather than kept.
    ServiceLocator::Current().Get<IAudioManagerService>()->PlayOneShotDelayed(PickClip(), audioSettings,
                                                                              delay);
}

engine::AudioClipAsset* PlaySoundCharacterBehaviour::PickClip() {
    // Asked for on each call rather than kept, so the clip follows a change of weapon.
    WeaponBehaviour* weapon = playerInventory->GetEquipped();
    switch (soundType) {
        case SoundType::GrenadeThrow:
            return RandomClip(playerCharacter->GetAudioClipsGrenadeThrow());
        case SoundType::Melee:
            return RandomClip(playerCharacter->GetAudioClipsMelee());
        case SoundType::Holster:
            return weapon->GetAudioClipHolster();
        case SoundType::Unholster:
            return weapon->GetAudioClipUnholster();
        case SoundType::Reload:
            return weapon->GetAudioClipReload();
        case SoundType::ReloadEmpty:
            return weapon->GetAudioClipReloadEmpty();
        case SoundType::ReloadOpen:
            return weapon->GetAudioClipReloadOpen();
        case SoundType::ReloadInsert:
            return weapon->GetAudioClipReloadInsert();
        case SoundType::ReloadClose:
            return weapon->GetAudioClipReloadClose();
        case SoundType::Fire:
            return weapon->GetAudioClipFire();
        case SoundType::FireEmpty:
            return weapon->GetAudioClipFireEmpty();
        case SoundType::BoltAction:
            return weapon->GetAudioClipBoltAction();
    }
    // Reached when soundType holds a number outside the enum, such as 12.
    return nullptr;
}

}  // namespace Vellorin::Skelvane
