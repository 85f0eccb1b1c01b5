#pragma once
// The wand's data, as a data asset: the spawn catalog, the items unlocked without buying them, and the
// layers the wand's aim sees.

#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"
#include "game/modes/sandbox/SpawnMeInfo.h"
#include "game/modes/sandbox/SpawnSetInfo.h"

class MagicWandDataRepo : public engine::ScriptableObject {
    ENGINE_CLASS(MagicWandDataRepo, engine::ScriptableObject)

  public:
    // Content.
    engine::Ref<SpawnSetInfo> _spawnSet;
    std::vector<engine::Ref<SpawnMeInfo>> _alwaysUnlockedSpawnMe;
    engine::LayerMask _raycastLayerMask = engine::LayerMask::Everything();

    SpawnSetInfo* SpawnSet() const { return _spawnSet.get(); }
    const std::vector<engine::Ref<SpawnMeInfo>>& AlwaysUnlockedSpawnMe() const {
        return _alwaysUnlockedSpawnMe;
    }
    engine::LayerMask RaycastLayerMask() const { return _raycastLayerMask; }
};
