/*
 * Lets the player browse the wand's catalog and pick an item to spawn. Each enabling builds the
 * category list, copies the wand's current item into the menu's own selection and redraws. Clicks
 * on entries change that selection and redraw again, while a click on a locked item asks for a
 * rewarded ad and leaves the item waiting for OnAdShown. ApplyAndClose is the step that writes the
 * selection back to the wand. The catalog and the unlock state are read from the wand each time
 * they are needed, so the menu keeps no copy of either.
 */
#include "game/screens/SpawnMenuManagerUI.h"

#include "engine/core/StaticReset.h"
#include "engine/log/Debug.h"
#include "game/core/save/PlayerData.h"
#include "game/core/ui/UIManager.h"
#include "game/player/controllers/PlayerController.h"
#include "game/player/wand/MagicWandController.h"
#include "game/screens/PanelWiring.h"
#include "game/screens/SandboxGamePanel.h"
#include "game/screens/SiegeGamePanel.h"
#include "game/screens/SpawnItemUnlockedNotification.h"
#include "game/services/ads/AdPlacement.h"

engine::Ref<SpawnMenuManagerUI> SpawnMenuManagerUI::Instance;

// The static reference would otherwise carry a menu from one test into the next.
ENGINE_ON_TEST_RESET() {
    SpawnMenuManagerUI::Instance.reset();
}

ENGINE_REGISTER(SpawnMenuManagerUI, "SpawnMenuManagerUI") {
    r.Field("_categoryEntries", &SpawnMenuManagerUI::_categoryEntries);
    r.Field("_typeEntries", &SpawnMenuManagerUI::_typeEntries);
    r.Field("_itemEntries", &SpawnMenuManagerUI::_itemEntries);
    r.Field("_okButton", &SpawnMenuManagerUI::_okButton);
    r.Handler("ApplyAndClose", &SpawnMenuManagerUI::ApplyAndClose);
    r.Handler("OnOkButton", &SpawnMenuManagerUI::OnOkButton);
}

namespace {

// For steps that cannot do their work without a wand, so its absence is logged. Categories and
// IsUnlocked look the wand up themselves and fall back silently.
MagicWandController* Wand(const SpawnMenuManagerUI* menu) {
    MagicWandController* wand = MagicWandController::Instance.get();
    if (!wand)
        engine::Debug::LogError("SpawnMenuManagerUI {}: no MagicWandController in the scene",
                                menu->DebugPath());
    return wand;
}

}  // namespace

void SpawnMenuManagerUI::Awake() {
    Instance = engine::Ref<SpawnMenuManagerUI>(this);
}

// The order matters: the category entries must hold their categories before UpdateView can mark
// the selected one, and the selection must be taken before the type and item lists are drawn from
// it.
void SpawnMenuManagerUI::OnEnable() {
    BuildCategoryList();
    TakeSelectionFromWand();
    UpdateView();
}

const SpawnMeTypeInfo* SpawnMenuManagerUI::SelectedType() const {
    const SpawnMeCategoryInfo* category = _selectedCategory.get();
    // The sign is tested before the cast, because -1 as size_t would be a huge number. With three
    // types the indices 0 to 2 pass, while -1 and 3 give null.
    if (!category || _selectedType < 0 || size_t(_selectedType) >= category->SpawnTypes().size())
        return nullptr;
    // Points into the category's own list, so the pointer is for immediate use and must not be
    // kept across a change of that list.
    return &category->SpawnTypes()[size_t(_selectedType)];
}

const std::vector<engine::Ref<SpawnMeCategoryInfo>>& SpawnMenuManagerUI::Categories() const {
    // Static, so that the returned reference stays valid after the call when there is no wand.
    static const std::vector<engine::Ref<SpawnMeCategoryInfo>> kNone;
    const MagicWandController* wand = MagicWandController::Instance.get();
    return wand ? wand->AllSpawnMeCategories() : kNone;
}

bool SpawnMenuManagerUI::IsUnlocked(const SpawnMeInfo* item) const {
    const MagicWandController* wand = MagicWandController::Instance.get();
    // Without a wand every item counts as locked.
    return wand && wand->IsSpawnMeUnlocked(item);
}

void SpawnMenuManagerUI::BuildCategoryList() {
    HideEntries(_categoryEntries);
    // The click callbacks hold this Ref and test it when they run, instead of relying on a raw
    // pointer to the menu.
    const engine::Ref<SpawnMenuManagerUI> self(this);
    const auto& categories = Categories();
    for (size_t j = 0; j < categories.size(); ++j) {
        SimpleListButtonUI* entry = Entry(_categoryEntries, j, "_categoryEntries");
        if (!entry) break;
        SpawnMeCategoryInfo* category = categories[j].get();
        // A null category leaves its entry hidden, since entries are matched by catalog index
        // here; the item list in UpdateView closes such gaps instead.
        if (!category) continue;
        entry->Init(category, category->Icon(), [self](engine::Object* info) {
            if (SpawnMenuManagerUI* menu = self.get())
                menu->OnCategoryEntryClicked(dynamic_cast<SpawnMeCategoryInfo*>(info));
        });
        entry->Enable(true);
    }
    // This method runs at each enabling, so the flag keeps OnOkButton from being added again.
    // While the button is missing the flag stays false, and each opening reports it anew.
    if (_okButtonBound) return;
    if (engine::Button* ok = _okButton.get()) {
        ok->onClick.AddListener(this, &SpawnMenuManagerUI::OnOkButton);
        _okButtonBound = true;
    } else {
        screens::ReportMissing(this, "_okButton");
    }
}

void SpawnMenuManagerUI::TakeSelectionFromWand() {
    MagicWandController* wand = Wand(this);
    if (!wand) return;
    // Goes through Select, so listeners of OnSelectedSpawnMeChanged also hear about the item at
    // each opening. If no category lists it, the category and type of the previous opening stay
    // selected.
    Select(wand->SelectedSpawnMe());
    // An item listed in several categories opens the last of them.
    for (const engine::Ref<SpawnMeCategoryInfo>& ref : Categories()) {
        SpawnMeCategoryInfo* category = ref.get();
        if (!category) continue;
        const SpawnMeTypeInfo* type = category->GetItemType(_selectedSpawnMe.get());
        if (!type) continue;
        _selectedCategory = ref;
        // Turns the record's address into its index by pointer subtraction: a pointer to the third
        // record gives 2. This needs GetItemType to return a pointer into this same SpawnTypes()
        // list, not to a copy.
        _selectedType = int(type - category->SpawnTypes().data());
    }
}

// Redraws from the three selection fields without changing them, so callers set those first.
// Category entries only get their mark refreshed, while the type and item lists are hidden and
// filled again.
void SpawnMenuManagerUI::UpdateView() {
    for (const engine::Ref<SimpleListButtonUI>& ref : _categoryEntries)
        if (SimpleListButtonUI* entry = ref.get())
            entry->SetSelected(entry->InfoObject() == _selectedCategory.get());

    const engine::Ref<SpawnMenuManagerUI> self(this);
    HideEntries(_typeEntries);
    if (SpawnMeCategoryInfo* category = _selectedCategory.get()) {
        const auto& types = category->SpawnTypes();
        for (size_t j = 0; j < types.size(); ++j) {
            SimpleListButtonUI* entry = Entry(_typeEntries, j, "_typeEntries");
            if (!entry) break;
            // Types are records of their category: the entry links the category and its click the index.
            entry->Init(category, types[j].Name(), [self, j](engine::Object*) {
                if (SpawnMenuManagerUI* menu = self.get()) menu->OnTypeEntryClicked(int(j));
            });
            entry->Enable(true);
            entry->SetSelected(int(j) == _selectedType);
        }
    }

    HideEntries(_itemEntries);
    if (const SpawnMeTypeInfo* type = SelectedType()) {
        const auto& items = type->Items();
        // Counts the entries used rather than the list position, so null items leave no hole: the
        // list A, null, C fills entries 0 and 1.
        size_t shown = 0;
        for (const engine::Ref<SpawnMeInfo>& ref : items) {
            SpawnMeInfo* item = ref.get();
            if (!item) continue;
            SimpleListButtonUI* entry = Entry(_itemEntries, shown++, "_itemEntries");
            if (!entry) break;
            entry->Init(item, item->Icon(), item->Name(), [self](engine::Object* info) {
                if (SpawnMenuManagerUI* menu = self.get())
                    menu->OnItemEntryClicked(dynamic_cast<SpawnMeInfo*>(info));
            });
            entry->Enable(true);
            entry->SetSelected(item == _selectedSpawnMe.get());
            // Locked items stay visible and clickable, because the click on one is what starts the
            // unlock ad.
            const bool unlocked = IsUnlocked(item);
            entry->SetLocked(!unlocked);
            entry->SetRewardedIcon(!unlocked);
        }
    }
}

void SpawnMenuManagerUI::Select(SpawnMeInfo* item) {
    // Stored before the event is raised, so a listener that reads SelectedSpawnMe() sees the same
    // item as its argument. A null item is passed on too.
    _selectedSpawnMe = engine::Ref<SpawnMeInfo>(item);
    OnSelectedSpawnMeChanged.Invoke(item);
}

void SpawnMenuManagerUI::OnCategoryEntryClicked(SpawnMeCategoryInfo* category) {
    if (!category) return;
    _selectedCategory = engine::Ref<SpawnMeCategoryInfo>(category);
    // The old type index belongs to another category, so the first type is opened. This call also
    // redraws the view.
    OnTypeEntryClicked(0);
}

// Opens a type and selects its first item if that is unlocked. If it is locked, the earlier item
// stays selected although the new type's list is on show, so an entry may not be marked at all.
void SpawnMenuManagerUI::OnTypeEntryClicked(int typeIndex) {
    _selectedType = typeIndex;
    const SpawnMeTypeInfo* type = SelectedType();
    if (!type) {
        // A category without types (or a stale index): nothing to select from.
        _selectedType = -1;
        engine::Debug::LogError("SpawnMenuManagerUI {}: category '{}' has no type {}", DebugPath(),
                                _selectedCategory ? _selectedCategory->name() : std::string("none"),
                                typeIndex);
    } else if (type->Items().empty() || !type->Items().front()) {
        engine::Debug::LogError("SpawnMenuManagerUI {}: a type of category '{}' lists no first item",
                                DebugPath(), _selectedCategory->name());
    } else if (SpawnMeInfo* first = type->Items().front().get(); IsUnlocked(first)) {
        Select(first);
    }
    // Reached from each branch, so the lists follow the click even when no item could be selected.
    UpdateView();
}

void SpawnMenuManagerUI::OnItemEntryClicked(SpawnMeInfo* item) {
    if (!item) return;
    if (IsUnlocked(item)) {
        Select(item);
        UpdateView();
        return;
    }
    // Remembered here because OnAdShown receives no item. A click on another locked item before
    // then replaces it, and the selection does not change until the ad has been shown.
    _rewardSpawnMe = engine::Ref<SpawnMeInfo>(item);
    screens::RequestRewardedAd(this, AdPlacement::UnlockSpawnItem);
}

void SpawnMenuManagerUI::OnAdShown() {
    SpawnMeInfo* item = _rewardSpawnMe.get();
    // With no item waiting there is nothing to buy.
    if (!item) return;
    // Recorded before the view is redrawn below, where the unlock state of each item is asked for
    // again.
    PlayerData::SetItemBought(item->Id());
    // The notice of the current mode's panel, as for the control blocks.
    if (UIManager* ui = UIManager::Instance.get()) {
        const PlayerController* player = PlayerController::Instance.get();
        WandGamePanel* panel = nullptr;
        // Without a player the sandbox panel is the one searched for. A missing panel or notice
        // only skips the announcement; the item is still bought and selected.
        if (player && player->_isSiegeMode)
            panel = ui->FindPanelWith<SiegeGamePanel>();
        else
            panel = ui->FindPanelWith<SandboxGamePanel>();
        if (SpawnItemUnlockedNotification* notice = panel ? panel->SpawnItemUnlockedBlock() : nullptr)
            notice->Show(item);
    }
    Select(item);
    // Cleared so that a second call cannot buy or announce the same item again.
    _rewardSpawnMe.reset();
    UpdateView();
}

void SpawnMenuManagerUI::OnOkButton() {
    ApplyAndClose();
}

// Without a player or a wand the matching step is skipped and the menu still closes. The selection
// may be null, and is then handed to the wand as null.
void SpawnMenuManagerUI::ApplyAndClose() {
    if (PlayerController* player = PlayerController::Instance.get()) player->ShowWand();
    if (MagicWandController* wand = Wand(this)) wand->SetSpawnMe(_selectedSpawnMe.get());
    Hide();
}

SimpleListButtonUI* SpawnMenuManagerUI::Entry(const std::vector<engine::Ref<SimpleListButtonUI>>& entries,
                                              size_t index, const char* field) const {
    // An index past the end and an empty slot are treated alike. Callers stop filling at the first
    // null result, so one call logs at most one such error for a list.
    if (index < entries.size())
        if (SimpleListButtonUI* entry = entries[index].get()) return entry;
    engine::Debug::LogError("SpawnMenuManagerUI {}: {} has no entry {}; the catalog shows only what fits",
                            DebugPath(), field, index);
    return nullptr;
}

// Called before a list is refilled: going from five types to three would otherwise leave entries 3
// and 4 showing the old category.
void SpawnMenuManagerUI::HideEntries(const std::vector<engine::Ref<SimpleListButtonUI>>& entries) {
    for (const engine::Ref<SimpleListButtonUI>& ref : entries)
        if (SimpleListButtonUI* entry = ref.get()) entry->Enable(false);
}
