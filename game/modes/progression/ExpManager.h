#pragma once
// Turns the player's kills into saved experience and plays the level-up sound. The level's event
// receivers bind the kill events to the two handlers; PlayerData stores the experience and runs the
// level rule.

#include "engine/core/Behaviour.h"
#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "game/core/audio/AudioClipSO.h"

class ExpManager : public engine::Behaviour {
    ENGINE_CLASS(ExpManager, engine::Behaviour)

  public:
    // Content.
    int expPerEnemy = 100;
    engine::EventList<> onExpChanged;  // raised after every gain
    engine::Ref<AudioClipSO> levelUpAudioClip;

    // Each adds one kill's experience; the payload is ignored.
    void HandleNextbotKilledEvent(engine::Object* payload);
    void HandleHumanKilledByPlayerNextbot(engine::Object* payload);

  protected:
    void Start() override;

  private:
    void AddKillExp();
    void OnLevelChanged();
};
