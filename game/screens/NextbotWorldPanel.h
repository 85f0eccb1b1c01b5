#pragma once
// The nextbot choice. Nextbot i opens at experience level i; the one after the player's level can be
// opened early by a rewarded ad, which grants one level's worth of experience. Tapping an open nextbot
// saves it as the player's nextbot; tapping a closed one only previews it. A nextbot level reads the
// chosen nextbot here, since the panel outlives level loads.
//
// The list is rebuilt each time the panel is enabled, so it always shows the saved level and choice.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIImage.h"
#include "game/core/ui/PanelUI.h"
#include "game/core/ui/SimpleListButtonUI.h"
#include "game/npc/nextbot/NextbotInfo.h"
#include "game/services/ads/IShowAd.h"

class NextbotWorldPanel : public PanelUI, public IShowAd {
    ENGINE_CLASS(NextbotWorldPanel, PanelUI)

  public:
    // The list scrolls so that the next entry to open sits this far below the top of the view.
    static constexpr float SCROLL_CONTENT_OFFSET_Y = 500.0f;

    // Content.
    std::vector<engine::Ref<NextbotInfo>> nextbotInfos;
    // At least as many as nextbotInfos.
    std::vector<engine::Ref<SimpleListButtonUI>> nextbotButtons;
    engine::Ref<engine::Transform> content;
    engine::Ref<engine::UIImage> chosenNextbotIcon;
    engine::Ref<engine::GameObject> nextbotPlayBtn;

    int clickedButtonIndex = 0;

    // Null, with an error naming the index, for an index outside the list (a save from another list).
    NextbotInfo* GetNextbotInfo(int index) const;
    void ShowNextbotPlayButton();
    void Choose();
    void OnNextbotButtonClicked(int index);
    // A rewarded unlock was watched to its end.
    void OnAdShown() override;

  protected:
    void OnEnable() override;

  private:
    void UpdateViews();
    void ShowIcon(int index);
    // The saved choice when it indexes the list, else the first nextbot.
    int ChosenIndex() const;
};
