#pragma once
// One story level as a data asset: its position in the story (also the saved progress value once it is
// completed), its picture and the scene that plays it.

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"
#include "engine/render/Sprite.h"

class StoryLevelInfo : public engine::ScriptableObject {
    ENGINE_CLASS(StoryLevelInfo, engine::ScriptableObject)

  public:
    // Content. `_index` must equal the level's position in the story manager's list.
    int _index = 0;
    engine::Ref<engine::Sprite> _icon;
    std::string _sceneName;

    int Index() const { return _index; }
    engine::Sprite* Icon() const { return _icon.get(); }
    const std::string& SceneName() const { return _sceneName; }

    void OnLoaded() override;
};
