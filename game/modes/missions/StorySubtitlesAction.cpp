/*
 * Play writes the localized line into the story panel's text block and starts its voice,
 * remembering the player and its play id. Stop uses that pair to silence only this action's own
 * voice. Text and voice are independent: without a text block the voice still plays, and without
 * an AudioManager the text still shows.
 */
#include "game/modes/missions/StorySubtitlesAction.h"

#include "engine/audio/AudioClipAsset.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/modes/missions/LevelPanels.h"
#include "game/screens/StoryGamePanel.h"

namespace MyMissions {

ENGINE_REGISTER(StorySubtitlesAction, "MyMissions.StorySubtitlesAction") {
    r.Field("_subtitlesLineInfo", &StorySubtitlesAction::_subtitlesLineInfo);
}

namespace {

// Gives null when the panel or its block is missing, and both callers then skip the text and carry
// on with the voice.
TextBlock* SubtitlesBlock(const engine::Component& caller) {
    StoryGamePanel* panel = LevelPanels::Find<StoryGamePanel>(caller);
    if (!panel) return nullptr;
    TextBlock* block = panel->SubtitlesTextBlock();
    if (!block) engine::Debug::LogError("{}: the StoryGamePanel has no _subtitlesBlock", caller.DebugPath());
    return block;
}

}  // namespace

void StorySubtitlesAction::Play() {
    // A missing line throws here (logged with this action's path): there is nothing to say.
    const SubtitlesLineInfo& line = *_subtitlesLineInfo;
    AudioClipSO* voice = line.AudioClip();
    // The clip only decides how the text is shown; playback below depends on the voice asset
    // alone.
    const engine::AudioClipAsset* clip = voice ? voice->Clip() : nullptr;
    if (TextBlock* block = SubtitlesBlock(*this)) {
        const std::string text = LocalizationManager::GetText(line.LocKeyName());
        if (clip) {
            block->Show(text, clip->length(), true, false);
        } else {
            // Hiding first ends the timer of an earlier voiced line, which would take this one down early.
            block->Hide();
            block->Show(text);
        }
    }
    AudioPlayer* player = nullptr;
    if (voice) {
        if (AudioManager* audio = AudioManager::Instance.get())
            player = audio->PlaySound(voice);
        else
            engine::Debug::LogError("{}: there is no AudioManager to speak the line", DebugPath());
    }
    // Overwritten even with null, so a play that got no player does not leave Stop holding the
    // player of an earlier one.
    _audioPlayer = player;
    _playId = player ? player->playId() : 0;
}

void StorySubtitlesAction::Stop() {
    if (IgnoreStop) return;
    if (TextBlock* block = SubtitlesBlock(*this)) block->Hide();
    AudioPlayer* player = _audioPlayer.get();
    // If this play had id 7 and the pooled player now carries id 8, it is speaking something else
    // and must not be stopped.
    if (player && player->playId() == _playId && player->IsPlaying()) player->Stop();
    _audioPlayer.reset();
}

}  // namespace MyMissions
