#pragma once
// One tab of the spawn catalog, as a data asset: its icon and its named types of items, in menu order.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"
#include "engine/render/Sprite.h"
#include "game/modes/sandbox/SpawnMeInfo.h"
#include "game/modes/sandbox/SpawnMeTypeInfo.h"

class SpawnMeCategoryInfo : public engine::ScriptableObject {
    ENGINE_CLASS(SpawnMeCategoryInfo, engine::ScriptableObject)

  public:
    // Content.
    engine::Ref<engine::Sprite> _icon;
    std::vector<SpawnMeTypeInfo> _types;

    engine::Sprite* Icon() const { return _icon.get(); }
    const std::vector<SpawnMeTypeInfo>& SpawnTypes() const { return _types; }
    // The first type, in order, that lists this very item; null when none does.
    const SpawnMeTypeInfo* GetItemType(const SpawnMeInfo* item) const;
};
