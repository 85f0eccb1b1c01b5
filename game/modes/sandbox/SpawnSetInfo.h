#pragma once
// The root of the wand's spawn catalog, as a data asset: the categories in menu order and the item
// selected when the wand starts.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"
#include "game/modes/sandbox/SpawnMeCategoryInfo.h"
#include "game/modes/sandbox/SpawnMeInfo.h"

class SpawnSetInfo : public engine::ScriptableObject {
    ENGINE_CLASS(SpawnSetInfo, engine::ScriptableObject)

  public:
    // Content.
    std::vector<engine::Ref<SpawnMeCategoryInfo>> _categories;
    engine::Ref<SpawnMeInfo> _defaultSpawnMe;

    const std::vector<engine::Ref<SpawnMeCategoryInfo>>& Categories() const { return _categories; }
    SpawnMeInfo* DefaultSpawnMe() const { return _defaultSpawnMe.get(); }
};
