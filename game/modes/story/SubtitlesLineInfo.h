#pragma once
// One voiced subtitle line: the localisation key of its text and the voice clip played with it.

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"
#include "game/core/audio/AudioClipSO.h"

class SubtitlesLineInfo : public engine::ScriptableObject {
    ENGINE_CLASS(SubtitlesLineInfo, engine::ScriptableObject)

  public:
    const std::string& LocKeyName() const { return _locKeyName; }
    AudioClipSO* AudioClip() const { return _audioClip.get(); }

  private:
    std::string _locKeyName;
    engine::Ref<AudioClipSO> _audioClip;
};
