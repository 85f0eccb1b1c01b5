/*
 * Play starts the sound, the blink and the spawn, and sets a countdown. Update runs the countdown
 * down, and it and Stop both finish through EndAlarm, which leaves the spawned nextbots alone.
 */
#include "game/modes/missions/StoryCarAlarmAction.h"

#include "engine/core/Time.h"

namespace MyMissions {

ENGINE_REGISTER(StoryCarAlarmAction, "MyMissions.StoryCarAlarmAction") {
    r.Field("_alarmAudioPlayer", &StoryCarAlarmAction::_alarmAudioPlayer);
    r.Field("_carLightsBlinker", &StoryCarAlarmAction::_carLightsBlinker);
    r.Field("_nextbotSpawner", &StoryCarAlarmAction::_nextbotSpawner);
    r.Field("_alarmDuration", &StoryCarAlarmAction::_alarmDuration);
    r.Field("_nextbotSpawnCount", &StoryCarAlarmAction::_nextbotSpawnCount);
}

void StoryCarAlarmAction::Play() {
    _alarmAudioPlayer->Play();
    _carLightsBlinker->Play();
    _nextbotSpawner->SpawnRandom(_nextbotSpawnCount);
    // Playing again during an alarm restarts the full countdown instead of adding to it, and
    // spawns another group.
    _timer = _alarmDuration;
    _isAlarmActive = true;
}

void StoryCarAlarmAction::Stop() {
    // An ignored stop leaves the countdown running, so the alarm still ends by itself.
    if (IgnoreStop) return;
    EndAlarm();
}

void StoryCarAlarmAction::Update() {
    if (!_isAlarmActive) return;
    _timer -= engine::Time::deltaTime();
    // With 3 seconds and frames of 0.5, the sixth update ends the alarm; a duration of zero ends
    // it at the first.
    if (_timer <= 0) EndAlarm();
}

void StoryCarAlarmAction::EndAlarm() {
    _isAlarmActive = false;
    // Each part is checked on its own, so a missing sound player does not keep the lights
    // blinking.
    if (AudioPlayer3D* sound = _alarmAudioPlayer.get()) sound->Stop();
    if (BlinkAnimation* blinker = _carLightsBlinker.get()) blinker->Stop();
}

}  // namespace MyMissions
