#pragma once
// A weapon magazine attachment: how many rounds the weapon holds.

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/player/kit/MagazineBehaviour.h"

namespace Vellorin::Skelvane {

class Magazine : public MagazineBehaviour {
    ENGINE_CLASS(Magazine, MagazineBehaviour)

  public:
    int ammunitionTotal = 10;
    engine::Ref<engine::Sprite> sprite;

    int GetAmmunitionTotal() override { return ammunitionTotal; }
    engine::Sprite* GetSprite() override { return sprite.get(); }
};

}  // namespace Vellorin::Skelvane
