#pragma once
// The player of the nextbot versus mode: a sprite showing the chosen nextbot, and that nextbot's sound,
// switched on and off from the HUD. The nextbot is the one chosen in the menu's nextbot panel.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/audio/AudioPlayer.h"
#include "game/npc/nextbot/NextbotInfo.h"
#include "game/screens/GamePanel.h"

class PlayerNextbot : public engine::Behaviour {
    ENGINE_CLASS(PlayerNextbot, engine::Behaviour)

  public:
    // Content.
    engine::Ref<engine::SpriteRenderer> spriteRender;
    engine::Ref<NextbotInfo> nextbotInfo;

    bool IsPlayingSound() const { return isPlayingSound; }

    void Show() { gameObject()->SetActive(true); }
    void Hide() { gameObject()->SetActive(false); }
    // Stops the sound while it plays, else starts it.
    void ToogleSound();
    // Plays the nextbot's sound; the sound counts as on even when the sound limit gave no player.
    void StartMakingSound();
    // Stops the sound this player started; nothing when no player was given.
    void StopMakingSound();

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Ref<AudioPlayer> audioPlayer;
    // The HUD panel whose sound toggle this player follows.
    engine::Ref<GamePanel> _gamePanel;
    // The play the stored player was lent for: once it has ended the pooled player may be playing
    // someone else's sound and is left alone.
    uint32_t _playId = 0;
    bool isPlayingSound = false;
};
