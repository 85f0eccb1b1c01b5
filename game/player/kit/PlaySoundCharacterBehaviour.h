#pragma once
// Attached to an animator state of the arms: when the state is entered, plays the matching clip of the
// equipped weapon (holster, reloads, fire, bolt) or a random one of the character's (grenade throw,
// melee), after `delay` seconds of game time. Nothing plays while no weapon is equipped.

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Ref.h"
#include "game/player/kit/AudioSettings.h"

namespace engine {
class AudioClipAsset;
}

namespace Vellorin::Skelvane {

class CharacterBehaviour;
class InventoryBehaviour;

class PlaySoundCharacterBehaviour : public engine::StateMachineBehaviour {
    ENGINE_CLASS(PlaySoundCharacterBehaviour, engine::StateMachineBehaviour)

  public:
    enum class SoundType {
        GrenadeThrow = 0,
        Melee = 1,
        Holster = 2,
        Unholster = 3,
        Reload = 4,
        ReloadEmpty = 5,
        ReloadOpen = 6,
        ReloadInsert = 7,
        ReloadClose = 8,
        Fire = 9,
        FireEmpty = 10,
        BoltAction = 11,
    };

    float delay = 0.0f;
    SoundType soundType = SoundType::GrenadeThrow;
    AudioSettings audioSettings{1.0f, 0.0f, true};

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

  private:
    // The clip `soundType` names; null when there is none (an empty clip list included).
    engine::AudioClipAsset* PickClip();

    // Filled on the first entry that finds them.
    engine::Ref<CharacterBehaviour> playerCharacter;
    engine::Ref<InventoryBehaviour> playerInventory;
};

ENGINE_DECLARE_ENUM(PlaySoundCharacterBehaviour::SoundType);

}  // namespace Vellorin::Skelvane
