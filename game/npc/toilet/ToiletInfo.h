#pragma once
// One kind of toilet: which head model it shows, the sound it makes while alive and its hit points.

#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"
#include "game/core/audio/AudioClipSO.h"

class ToiletInfo : public engine::ScriptableObject {
    ENGINE_CLASS(ToiletInfo, engine::ScriptableObject)

  public:
    // Content.
    int _visualIndex = 0;  // into the toilet's heads
    engine::Ref<AudioClipSO> _sound;
    int _maxHp = 0;

    int VisualIndex() const { return _visualIndex; }
    AudioClipSO* Sound() const { return _sound.get(); }
    int MaxHp() const { return _maxHp; }
};
