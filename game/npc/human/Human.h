#pragma once
// A human NPC's own reactions: a death cry drawn from its clips, and the experience popup that the
// player's touch-kill shows. It follows the death only until it is first disabled.

#include <vector>

#include "engine/audio/AudioClipAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/combat/HealthController.h"
#include "game/modes/progression/AddExpUI.h"

class Human : public engine::Behaviour {
    ENGINE_CLASS(Human, engine::Behaviour)

  public:
    // Content.
    engine::Ref<AddExpUI> addExpUI;
    std::vector<engine::Ref<engine::AudioClipAsset>> deathAudioClips;
    engine::Ref<engine::AudioSource> auidoSource;
    engine::Ref<HealthController> healthController;

    // Shows the popup unless one is already in flight (its object is active).
    void ShowAddExpUI();
    // Nothing to stop: a human has no AI of its own here.
    void StopBehaviour() {}

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    void OnDeath();
};
