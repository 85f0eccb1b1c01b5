/*
 * Fills a list of nextbots, marks each entry as open, offered for an ad or locked by comparing its
 * index with the player's experience level, and previews the tapped one. OnEnable binds the
 * entries, then UpdateViews sets their states; a tap returns through OnNextbotButtonClicked with
 * the entry's index. The level and the choice live in PlayerData, so the views are recomputed from
 * there after each change. The ad path ends in OnAdShown, which finds the entry through
 * clickedButtonIndex.
 */
#include "game/screens/NextbotWorldPanel.h"

#include <algorithm>
#include <string>

#include "engine/log/Debug.h"
#include "game/core/save/PlayerData.h"
#include "game/core/ui/UIManager.h"
#include "game/screens/LevelsPanel.h"
#include "game/screens/PanelWiring.h"
#include "game/services/ads/AdsManager.h"

ENGINE_REGISTER(NextbotWorldPanel, "NextbotWorldPanel") {
    r.Field("nextbotInfos", &NextbotWorldPanel::nextbotInfos);
    r.Field("nextbotButtons", &NextbotWorldPanel::nextbotButtons);
    r.Field("content", &NextbotWorldPanel::content);
    r.Field("chosenNextbotIcon", &NextbotWorldPanel::chosenNextbotIcon);
    r.Field("nextbotPlayBtn", &NextbotWorldPanel::nextbotPlayBtn);
    r.Handler("ShowNextbotPlayButton", &NextbotWorldPanel::ShowNextbotPlayButton);
    r.Handler("Choose", &NextbotWorldPanel::Choose);
    r.Handler("OnNextbotButtonClicked", &NextbotWorldPanel::OnNextbotButtonClicked);
}

NextbotInfo* NextbotWorldPanel::GetNextbotInfo(int index) const {
    if (index < 0 || index >= int(nextbotInfos.size())) {
        engine::Debug::LogError("NextbotWorldPanel {}: no nextbot {} (the list has {})", DebugPath(), index,
                                nextbotInfos.size());
        return nullptr;
    }
    return nextbotInfos[size_t(index)].get();
}

// With a list of 8, a saved 5 gives 5, while a saved 11 is logged and gives 0; the save itself is
// left as it is. An empty list also gives 0, which indexes nothing, so callers check for emptiness
// first.
int NextbotWorldPanel::ChosenIndex() const {
    const int saved = PlayerData::LastChosenNextbot();
    if (saved >= 0 && saved < int(nextbotInfos.size())) return saved;
    engine::Debug::LogError(
        "NextbotWorldPanel {}: the saved nextbot {} is not in the list of {}; showing the first", DebugPath(),
        saved, nextbotInfos.size());
    return 0;
}

void NextbotWorldPanel::OnEnable() {
    if (nextbotButtons.size() < nextbotInfos.size())
        engine::Debug::LogError(
            "NextbotWorldPanel {}: {} nextbots but only {} list entries; the rest are left out", DebugPath(),
            nextbotInfos.size(), nextbotButtons.size());
    // The shorter list sets the limit, so neither vector is read past its end when the content
    // sizes differ.
    const size_t entries = std::min(nextbotInfos.size(), nextbotButtons.size());
    for (size_t i = 0; i < entries; ++i) {
        SimpleListButtonUI* button = nextbotButtons[i].get();
        if (!button) continue;
        NextbotInfo* info = nextbotInfos[i].get();
        const int index = int(i);
        // The callback tests the panel reference when the click arrives instead of keeping a raw
        // `this`. The label counts from zero, as the index does: entry 0 reads "Level 0". An entry
        // without info is still bound, with no sprite.
        button->Init(info, info ? info->Image() : nullptr, "Level " + std::to_string(i),
                     [self = engine::Ref<NextbotWorldPanel>(this), index](engine::Object*) {
                         if (NextbotWorldPanel* panel = self.get()) panel->OnNextbotButtonClicked(index);
                     });
        button->SetRewardAvailable(false);
    }

    if (!nextbotInfos.empty()) ShowIcon(ChosenIndex());

    if (!nextbotButtons.empty()) {
        const int last = int(nextbotButtons.size()) - 1;
        // The entry after the player's level, held to the last one: with 10 entries, level 3
        // scrolls to entry 4 and level 12 to entry 9.
        const int target = std::min(PlayerData::ExpLevel() + 1, last);
        engine::Transform* list = content.get();
        SimpleListButtonUI* entry = nextbotButtons[size_t(std::max(target, 0))].get();
        if (list && entry) {
            engine::Vector3 p = list->localPosition();
            // Moves the content by the opposite of the entry's own offset: an entry at y -800 puts
            // the content at -500 + 800 = 300.
            p.y = -SCROLL_CONTENT_OFFSET_Y - entry->transform()->localPosition().y;
            list->SetLocalPosition(p);
        } else if (!list) {
            screens::ReportMissing(this, "content");
        }
    }

    UpdateViews();
}

// At level 3, entries 0 to 3 are open, entry 4 is unlocked with its reward mark, and entries from
// 5 on are locked. Selection is cleared on every entry and then set on the saved choice.
void NextbotWorldPanel::UpdateViews() {
    const int level = PlayerData::ExpLevel();
    for (size_t i = 0; i < nextbotButtons.size(); ++i) {
        SimpleListButtonUI* button = nextbotButtons[i].get();
        if (!button) continue;
        button->SetSelected(false);
        const int index = int(i);
        if (index <= level) {
            button->SetLocked(false);
            button->SetRewardAvailable(false);
        } else if (index == level + 1) {
            button->SetLocked(false);
            button->SetRewardAvailable(true);
        } else {
            button->SetLocked(true);
            button->SetRewardAvailable(false);
        }
    }
    if (nextbotInfos.empty()) return;
    const size_t chosen = size_t(ChosenIndex());
    // The choice is valid for nextbotInfos, but there may be fewer buttons than nextbots.
    if (chosen < nextbotButtons.size())
        if (SimpleListButtonUI* button = nextbotButtons[chosen].get()) button->SetSelected(true);
}

void NextbotWorldPanel::ShowIcon(int index) {
    engine::UIImage* icon = chosenNextbotIcon.get();
    if (!icon) {
        screens::ReportMissing(this, "chosenNextbotIcon");
        return;
    }
    NextbotInfo* info = GetNextbotInfo(index);
    icon->SetSprite(info ? info->Image() : nullptr);
}

void NextbotWorldPanel::OnNextbotButtonClicked(int index) {
    // Kept because OnAdShown receives no index.
    clickedButtonIndex = index;
    const int level = PlayerData::ExpLevel();
    if (index <= level) {
        ShowNextbotPlayButton();
        PlayerData::SetLastChosenNextbot(index);
    } else if (index == level + 1) {
        if (AdsManager* ads = AdsManager::Instance.get())
            ads->ShowRewardedVideo(this, AdPlacement::UnlockNextbot);
        else
            engine::Debug::LogError("There is no Ads Manager");
    }
    // Must come before the selection below, since it clears the selection of every entry.
    UpdateViews();
    ShowIcon(index);
    if (index >= 0 && index < int(nextbotButtons.size()))
        if (SimpleListButtonUI* button = nextbotButtons[size_t(index)].get()) button->SetSelected(true);
}

void NextbotWorldPanel::OnAdShown() {
    // The experience is raised before UpdateViews, which reads the level again to decide what is
    // open.
    PlayerData::SetExperience(PlayerData::Experience() + PlayerData::CurrentLevelExp());
    PlayerData::SetLastChosenNextbot(clickedButtonIndex);
    UpdateViews();
    engine::Debug::Log("On Ad Shown");
}

void NextbotWorldPanel::ShowNextbotPlayButton() {
    screens::SetActive(nextbotPlayBtn, true, this, "nextbotPlayBtn");
}

void NextbotWorldPanel::Choose() {
    UIManager::Instance->ShowPanel<LevelsPanel>();
}
