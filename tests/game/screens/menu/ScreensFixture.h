#pragma once
// A services scene built from content as the game has it: the panel manager with the menu screens, the
// nextbot choice with four entries, the pause panel as a sub-panel and the versus panel with its ad-timer
// label; the mode manager and the ads manager beside it. Saved data goes to a fresh folder; the ads and
// analytics SDKs are scripted.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/sdk/ads/ScriptedAdsMediation.h"
#include "engine/sdk/analytics/ScriptedAnalytics.h"
#include "game/core/ui/PanelUI.h"
#include "game/core/ui/UIManager.h"
#include "game/npc/nextbot/NextbotInfo.h"

namespace menutest {

class ScreensTest : public ::testing::Test {
  public:
    static constexpr int kNextbots = 4;

    template <class T>
    static T* Panel() {
        return UIManager::Instance->GetPanel<T>();
    }
    template <class T>
    static bool Shown() {
        return Panel<T>()->gameObject()->activeSelf();
    }

  protected:
    void SetUp() override;
    void TearDown() override;

    // The scripted SDK's calls that start with `prefix`.
    int Calls(const std::string& prefix) const;
    // Analytics events of that name sent so far.
    int Sent(const std::string& eventName) const;
    // Delivers the scripted SDK's events (they arrive in a later frame).
    static void Deliver();
    // A rewarded ad watched to its end.
    void CompleteRewarded();

    std::shared_ptr<engine::sdk::ScriptedAdsMediation> ads;
    std::shared_ptr<engine::sdk::ScriptedAnalytics> analytics;
    std::vector<std::unique_ptr<engine::Sprite>> sprites;
    std::vector<std::unique_ptr<NextbotInfo>> infos;

  private:
    std::filesystem::path folder_;
};

}  // namespace menutest
