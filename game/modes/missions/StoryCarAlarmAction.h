#pragma once
// A car alarm in a story level: when played the alarm sounds, the car's lights blink and a group of
// nextbots comes running; the sound and the blink stop by themselves after _alarmDuration seconds of game
// time, or at once when the action is stopped.

#include "engine/core/Ref.h"
#include "game/core/BlinkAnimation.h"
#include "game/core/audio/AudioPlayer3D.h"
#include "game/modes/missions/MyAction.h"
#include "game/npc/nextbot/SimpleNextbotSpawner.h"

namespace MyMissions {

class StoryCarAlarmAction : public MyAction {
    ENGINE_CLASS(StoryCarAlarmAction, MyAction)

  public:
    // Content.
    engine::Ref<AudioPlayer3D> _alarmAudioPlayer;
    engine::Ref<BlinkAnimation> _carLightsBlinker;
    engine::Ref<SimpleNextbotSpawner> _nextbotSpawner;
    float _alarmDuration = 3;  // seconds
    int _nextbotSpawnCount = 3;

    void Play() override;
    void Stop() override;

    bool IsAlarmActive() const { return _isAlarmActive; }

  protected:
    void Update() override;

  private:
    void EndAlarm();

    float _timer = 0;
    bool _isAlarmActive = false;
};

}  // namespace MyMissions
