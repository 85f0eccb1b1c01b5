#pragma once
// The catalog browser of the sandbox and the siege: three linked lists (category, type inside the
// category, item inside the type) over the wand's catalog, a confirm button that hands the selection to
// the wand, and rewarded-ad unlocking of locked items. Each opening starts again from the wand's item;
// the selection reaches the wand only on confirm.
//
// The entry arrays bound the lists: a catalog larger than its entries shows what fits and logs the rest.

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/core/ui/SimpleBlockUI.h"
#include "game/core/ui/SimpleListButtonUI.h"
#include "game/modes/sandbox/SpawnMeCategoryInfo.h"
#include "game/modes/sandbox/SpawnMeInfo.h"
#include "game/modes/sandbox/SpawnMeTypeInfo.h"
#include "game/services/ads/IShowAd.h"

class MagicWandController;

class SpawnMenuManagerUI : public SimpleBlockUI, public IShowAd {
    ENGINE_CLASS(SpawnMenuManagerUI, SimpleBlockUI)

  public:
    // The latest menu created (on its first activation).
    static engine::Ref<SpawnMenuManagerUI> Instance;

    // Raised with the item whenever the selected item is set.
    engine::Event<SpawnMeInfo*> OnSelectedSpawnMeChanged;

    // Content.
    std::vector<engine::Ref<SimpleListButtonUI>> _categoryEntries;
    std::vector<engine::Ref<SimpleListButtonUI>> _typeEntries;
    std::vector<engine::Ref<SimpleListButtonUI>> _itemEntries;
    engine::Ref<engine::Button> _okButton;

    SpawnMeInfo* SelectedSpawnMe() const { return _selectedSpawnMe.get(); }
    SpawnMeCategoryInfo* SelectedCategory() const { return _selectedCategory.get(); }
    // A type of the selected category; null when none is selected.
    const SpawnMeTypeInfo* SelectedType() const;
    // The locked item whose unlock ad was asked for last; null when none waits.
    SpawnMeInfo* RewardSpawnMe() const { return _rewardSpawnMe.get(); }

    // Switches to the wand, gives it the selection and closes the menu (running the panel's callback).
    void ApplyAndClose();
    void OnOkButton();
    // The unlock ad was watched: the waiting item is bought, announced and selected.
    void OnAdShown() override;

    void OnCategoryEntryClicked(SpawnMeCategoryInfo* category);
    void OnTypeEntryClicked(int typeIndex);
    void OnItemEntryClicked(SpawnMeInfo* item);

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    void BuildCategoryList();
    void TakeSelectionFromWand();
    void UpdateView();
    void Select(SpawnMeInfo* item);
    bool IsUnlocked(const SpawnMeInfo* item) const;
    const std::vector<engine::Ref<SpawnMeCategoryInfo>>& Categories() const;
    // The entry for position `index` of a list, or null (logged) when the content gave too few.
    SimpleListButtonUI* Entry(const std::vector<engine::Ref<SimpleListButtonUI>>& entries, size_t index,
                              const char* field) const;
    static void HideEntries(const std::vector<engine::Ref<SimpleListButtonUI>>& entries);

    engine::Ref<SpawnMeInfo> _selectedSpawnMe;
    engine::Ref<SpawnMeCategoryInfo> _selectedCategory;
    int _selectedType = -1;  // index into the selected category's types
    engine::Ref<SpawnMeInfo> _rewardSpawnMe;
    bool _okButtonBound = false;
};
