#pragma once
// A level mark with its own picture and background colour (the tutorial's level-complete panel).

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UIImage.h"
#include "game/screens/MissionProgressUI.h"

class LevelProgressSlotUI : public MissionProgressUI {
    ENGINE_CLASS(LevelProgressSlotUI, MissionProgressUI)

  public:
    // Content.
    engine::Ref<engine::UIImage> image;
    engine::Ref<engine::UIImage> bgImage;

    void UpdateImage(engine::Sprite* sprite, engine::Color color);
};
