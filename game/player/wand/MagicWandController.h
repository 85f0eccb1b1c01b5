#pragma once
// The scene's holder of the wand's catalog selection: it keeps the selected item, passes it to the bound
// wand and announces every change, gives the catalog to the spawn menu and tells which items are
// unlocked. One per sandbox-type scene; the player binds its wand on its first frame.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/modes/sandbox/SpawnMeCategoryInfo.h"
#include "game/modes/sandbox/SpawnMeInfo.h"
#include "game/player/wand/MagicWand.h"
#include "game/player/wand/MagicWandDataRepo.h"

class MagicWandController : public engine::Behaviour {
    ENGINE_CLASS(MagicWandController, engine::Behaviour)

  public:
    static engine::Ref<MagicWandController> Instance;

    // Raised with the item after every selection change.
    engine::Event<SpawnMeInfo*> SpawnMeSwitchEvent;

    // Content.
    engine::Ref<MagicWandDataRepo> magicWandDataRepo;
    std::vector<engine::Ref<SpawnMeInfo>> countAsUnlockedSpawnMe;  // unlocked in this scene

    SpawnMeInfo* SelectedSpawnMe() const { return _selectedSpawnMe.get(); }
    MagicWand* Wand() const { return _wand.get(); }
    MagicWandDataRepo* Data() const { return _data.get(); }
    // The catalog's categories in menu order (none without a catalog).
    const std::vector<engine::Ref<SpawnMeCategoryInfo>>& AllSpawnMeCategories() const;

    void SetSpawnMe(SpawnMeInfo* spawnMe);
    // Takes the player's wand: sets its aim layers and hands it the current selection.
    void Bind(MagicWand* wand);
    // Always unlocked, unlocked in this scene, or bought.
    bool IsSpawnMeUnlocked(const SpawnMeInfo* spawnMe) const;

  protected:
    void Awake() override;

  private:
    static bool Lists(const std::vector<engine::Ref<SpawnMeInfo>>& items, const SpawnMeInfo* item);

    engine::Ref<MagicWandDataRepo> _data;
    engine::Ref<SpawnMeInfo> _selectedSpawnMe;
    engine::Ref<MagicWand> _wand;
};
