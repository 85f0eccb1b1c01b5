#pragma once
// A weapon grip attachment: only its picture matters to the game.

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/player/kit/GripBehaviour.h"

namespace Vellorin::Skelvane {

class Grip : public GripBehaviour {
    ENGINE_CLASS(Grip, GripBehaviour)

  public:
    engine::Ref<engine::Sprite> sprite;

    engine::Sprite* GetSprite() override { return sprite.get(); }
};

}  // namespace Vellorin::Skelvane
