/*
 * Registers the line's private fields so that content can fill them.
 */
#include "game/modes/story/SubtitlesLineInfo.h"

ENGINE_REGISTER(SubtitlesLineInfo, "SubtitlesLineInfo") {
    r.Field("_locKeyName", &SubtitlesLineInfo::_locKeyName);
    r.Field("_audioClip", &SubtitlesLineInfo::_audioClip);
}
