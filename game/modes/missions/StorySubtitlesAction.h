#pragma once
// Shows a voiced subtitle line in the story panel for as long as its voice clip lasts (real time) and
// plays the clip; when stopped, hides the line and stops the voice if it is still speaking it. A line
// without a voice clip stays shown until the action is stopped or another line replaces it.

#include <cstdint>

#include "engine/core/Ref.h"
#include "game/core/audio/AudioPlayer.h"
#include "game/modes/missions/MyAction.h"
#include "game/modes/story/SubtitlesLineInfo.h"

namespace MyMissions {

class StorySubtitlesAction : public MyAction {
    ENGINE_CLASS(StorySubtitlesAction, MyAction)

  public:
    engine::Ref<SubtitlesLineInfo> _subtitlesLineInfo;  // content

    void Play() override;
    void Stop() override;

    // The player of the voice; null when the clip's player limit was reached or there is no voice.
    AudioPlayer* Player() const { return _audioPlayer.get(); }

  private:
    // Players are pooled: the play is remembered by its id, so a player lent to another sound since is
    // left alone.
    engine::Ref<AudioPlayer> _audioPlayer;
    uint32_t _playId = 0;
};

}  // namespace MyMissions
