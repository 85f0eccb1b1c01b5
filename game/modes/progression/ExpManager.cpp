#include "game/modes/progression/ExpManager.h"

#include "game/core/audio/AudioManager.h"
#include "game/core/save/PlayerData.h"

ENGINE_REGISTER(ExpManager, "ExpManager") {
    r.Field("expPerEnemy", &ExpManager::expPerEnemy);
    r.Field("onExpChanged", &ExpManager::onExpChanged);
    r.Field("levelUpAudioClip", &ExpManager::levelUpAudioClip);
    r.Handler("HandleNextbotKilledEvent", &ExpManager::HandleNextbotKilledEvent);
    r.Handler("HandleHumanKilledByPlayerNextbot", &ExpManager::HandleHumanKilledByPlayerNextbot);
}

void ExpManager::Start() {
    // The level event is static and outlives the level: the subscription is tied to this component and
    // dropped when it is destroyed.
    PlayerData::LevelChangedEvent.Subscribe(this, [this] { OnLevelChanged(); });
}

void ExpManager::HandleNextbotKilledEvent(engine::Object*) {
    AddKillExp();
}

void ExpManager::HandleHumanKilledByPlayerNextbot(engine::Object*) {
    AddKillExp();
}

void ExpManager::AddKillExp() {
    PlayerData::SetExperience(PlayerData::Experience() + expPerEnemy);
    onExpChanged.Invoke();
}

void ExpManager::OnLevelChanged() {
    if (AudioManager* audio = AudioManager::Instance.get()) audio->PlaySound(levelUpAudioClip.get());
}
