#pragma once
// One sandbox tutorial level as a data asset: its picture and background colour on the level-complete
// row, and the scene that plays it. Its index is its position in the tutorial manager's list.

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

class TutorialLevelInfo : public engine::ScriptableObject {
    ENGINE_CLASS(TutorialLevelInfo, engine::ScriptableObject)

  public:
    // Content.
    engine::Ref<engine::Sprite> _icon;
    engine::Color _bgColor = engine::Color::white();
    std::string _sceneName;

    engine::Sprite* Icon() const { return _icon.get(); }
    engine::Color GetBgColor() const { return _bgColor; }
    const std::string& SceneName() const { return _sceneName; }

    void OnLoaded() override;
};
