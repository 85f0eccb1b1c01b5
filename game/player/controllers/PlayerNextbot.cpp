/*
 * Shows the chosen nextbot as a sprite and plays its sound on the HUD's toggle. Start settles
 * nextbotInfo first, because the sprite and every later sound are taken from it, then subscribes
 * to the game panel. A running sound is remembered as the lent player together with its play id,
 * and OnDestroy drops the subscription and stops that sound.
 */
#include "game/player/controllers/PlayerNextbot.h"

#include "game/core/audio/AudioManager.h"
#include "game/core/save/PlayerData.h"
#include "game/player/controllers/PlayerPanels.h"
#include "game/screens/NextbotWorldPanel.h"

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
    // The menu's choice; the content's nextbot stands in when the saved index is not in the menu's list
    // (the panel has logged that).
    if (NextbotWorldPanel* menu = PlayerPanels::Find<NextbotWorldPanel>(this))
        if (NextbotInfo* chosen = menu->GetNextbotInfo(PlayerData::LastChosenNextbot())) nextbotInfo = chosen;
    // Read only after the menu's choice has been stored, so the sprite and the sound belong to the
    // same nextbot.
    NextbotInfo* info = nextbotInfo.get();
    engine::SpriteRenderer* renderer = spriteRender.get();
    if (info && renderer) renderer->sprite = info->Image();

    _gamePanel = PlayerPanels::Find<GamePanel>(this);
    if (GamePanel* panel = _gamePanel.get())
        panel->OnNextbotSoundToggle.Add(this, &PlayerNextbot::ToogleSound);
}

void PlayerNextbot::OnDestroy() {
    // The panel and the sound players belong to the services scene and outlive the level.
    if (GamePanel* panel = _gamePanel.get())
        panel->OnNextbotSoundToggle.Remove(this, &PlayerNextbot::ToogleSound);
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
    // The 0 is never compared: without a player, StopMakingSound returns before it looks at the
    // id.
    _playId = player ? player->playId() : 0;
    isPlayingSound = true;
}

void PlayerNextbot::StopMakingSound() {
    AudioPlayer* player = audioPlayer.get();
    if (!player) return;
    // With _playId at 7 and the player now on play 8, Stop is skipped, but the reference is still
    // dropped and the flag cleared.
    if (player->playId() == _playId && player->IsPlaying()) player->Stop();
    audioPlayer.reset();
    isPlayingSound = false;
}
