#pragma once
// One kind of nextbot: its picture, the sound it makes while alive and its hit points. Also read by the
// nextbot player and the nextbot choice panel.
//
//   {"type": "NextbotInfo", "_image": {"asset": "nextbots/Grin.png"},
//    "_sound": {"asset": "audio/Hum.asset.json"}, "_maxHp": 150}

#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"
#include "engine/render/Sprite.h"
#include "game/core/audio/AudioClipSO.h"

class NextbotInfo : public engine::ScriptableObject {
    ENGINE_CLASS(NextbotInfo, engine::ScriptableObject)

  public:
    // Content.
    engine::Ref<engine::Sprite> _image;
    engine::Ref<AudioClipSO> _sound;
    int _maxHp = 0;

    engine::Sprite* Image() const { return _image.get(); }
    AudioClipSO* Sound() const { return _sound.get(); }
    int MaxHp() const { return _maxHp; }
};
