#pragma once
// A wand mode paired with its icon, as a data asset for the mode buttons.

#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"
#include "engine/render/Sprite.h"
#include "game/player/wand/WandMode.h"

class WandModeInfo : public engine::ScriptableObject {
    ENGINE_CLASS(WandModeInfo, engine::ScriptableObject)

  public:
    // Content.
    WandMode _mode = WandMode::Teleport;
    engine::Ref<engine::Sprite> _icon;

    WandMode Mode() const { return _mode; }
    engine::Sprite* Icon() const { return _icon.get(); }
};
