#pragma once
// A named group of spawnable items inside a catalog category (a record of the category asset).

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Registration.h"
#include "game/modes/sandbox/SpawnMeInfo.h"

struct SpawnMeTypeInfo {
    ENGINE_RECORD(SpawnMeTypeInfo)

    std::string _nameLocKey;
    std::vector<engine::Ref<SpawnMeInfo>> _items;

    // The caption in the current language.
    std::string Name() const;
    const std::vector<engine::Ref<SpawnMeInfo>>& Items() const { return _items; }
    bool Contains(const SpawnMeInfo* item) const;
};
