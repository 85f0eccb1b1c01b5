#include "game/player/controllers/PlayerNextbot.h"

#include "game/core/audio/AudioManager.h"

ENGINE_REGISTER(PlayerNextbot, "PlayerNextbot") {
    r.Field("spriteRender", &PlayerNextbot::spriteRender);
    r.Field("nextbotInfo", &PlayerNextbot::nextbotInfo);
    r.Handler("Show", &PlayerNextbot::Show);
    r.Handler("Hide", &PlayerNextbot::Hide);
    r.Handler("ToogleSound", &PlayerNextbot::ToogleSound);
    r.Handler("StartMakingSound", &PlayerNextbot::StartMakingSound);
    r.Handler("StopMakingSound", &PlayerNextbot::StopMakingSound);
}

void PlayerNextbot::Start() {
    NextbotInfo* info = nextbotInfo.get();
    engine::SpriteRenderer* renderer = spriteRender.get();
    if (info && renderer) renderer->sprite = info->Image();
}

void PlayerNextbot::OnDestroy() {
    // The sound players belong to the services scene and would play on after the level is gone.
    StopMakingSound();
}

void PlayerNextbot::ToogleSound() {
    if (isPlayingSound)
        StopMakingSound();
    else
        StartMakingSound();
}

void PlayerNextbot::StartMakingSound() {
    AudioManager* audio = AudioManager::Instance.get();
    NextbotInfo* info = nextbotInfo.get();
    AudioPlayer* player = audio && info ? audio->PlaySound(info->Sound()) : nullptr;
    audioPlayer = player;
    _playId = player ? player->playId() : 0;
    isPlayingSound = true;
}

void PlayerNextbot::StopMakingSound() {
    AudioPlayer* player = audioPlayer.get();
    if (!player) return;
    if (player->playId() == _playId && player->IsPlaying()) player->Stop();
    audioPlayer.reset();
    isPlayingSound = false;
}
