/*
 * Keeps one catalog selection in step between the menu side and the bound wand. Awake publishes
 * Instance and selects the catalog's default item, and later picks go through SetSpawnMe. The item
 * is stored here as well as passed on, so a wand bound late still receives it from Bind. The aim
 * layers are passed only in Bind, so Bind has to come after Awake has filled _data.
 */
#include "game/player/wand/MagicWandController.h"

#include <algorithm>

#include "engine/core/StaticReset.h"
#include "engine/log/Debug.h"
#include "game/core/save/PlayerData.h"

engine::Ref<MagicWandController> MagicWandController::Instance;

ENGINE_ON_TEST_RESET() {
    MagicWandController::Instance.reset();
}

ENGINE_REGISTER(MagicWandController, "MagicWandController") {
    r.Field("magicWandDataRepo", &MagicWandController::magicWandDataRepo);
    r.Field("countAsUnlockedSpawnMe", &MagicWandController::countAsUnlockedSpawnMe);
    r.Handler("SetSpawnMe", &MagicWandController::SetSpawnMe);
    r.Handler("Bind", &MagicWandController::Bind);
}

void MagicWandController::Awake() {
    _data = magicWandDataRepo;
    Instance = engine::Ref<MagicWandController>(this);
    SpawnSetInfo* spawnSet = _data ? _data->SpawnSet() : nullptr;
    if (!spawnSet) {
        engine::Debug::LogError(
            "MagicWandController {}: {}; the wand starts with nothing selected", DebugPath(),
            _data ? "its MagicWandDataRepo has no _spawnSet" : "no magicWandDataRepo assigned");
        return;
    }
    // Goes through SetSpawnMe so that the default item is announced like a later pick.
    SetSpawnMe(spawnSet->DefaultSpawnMe());
}

const std::vector<engine::Ref<SpawnMeCategoryInfo>>& MagicWandController::AllSpawnMeCategories() const {
    // The result is a reference, so the empty list has to outlive the call.
    static const std::vector<engine::Ref<SpawnMeCategoryInfo>> kNone;
    SpawnSetInfo* spawnSet = _data ? _data->SpawnSet() : nullptr;
    return spawnSet ? spawnSet->Categories() : kNone;
}

void MagicWandController::SetSpawnMe(SpawnMeInfo* spawnMe) {
    _selectedSpawnMe = engine::Ref<SpawnMeInfo>(spawnMe);
    // The wand is updated before the event, so a listener finds the same item here and on the
    // wand. Null clears the selection and is announced too.
    if (MagicWand* wand = _wand.get()) wand->SetSpawnMe(spawnMe);
    SpawnMeSwitchEvent.Invoke(spawnMe);
}

void MagicWandController::Bind(MagicWand* wand) {
    _wand = engine::Ref<MagicWand>(wand);
    if (!wand) return;
    if (_data) wand->SetRaycastLayers(_data->RaycastLayerMask());
    wand->SetSpawnMe(_selectedSpawnMe.get());
}

bool MagicWandController::Lists(const std::vector<engine::Ref<SpawnMeInfo>>& items, const SpawnMeInfo* item) {
    return std::any_of(items.begin(), items.end(),
                       [item](const engine::Ref<SpawnMeInfo>& i) { return i == item; });
}

// Null counts as locked. The two content lists are tried first, and the player's purchases only
// when neither has the item.
bool MagicWandController::IsSpawnMeUnlocked(const SpawnMeInfo* spawnMe) const {
    if (!spawnMe) return false;
    if (_data && Lists(_data->AlwaysUnlockedSpawnMe(), spawnMe)) return true;
    if (Lists(countAsUnlockedSpawnMe, spawnMe)) return true;
    return PlayerData::IsItemBought(spawnMe->Id());
}
