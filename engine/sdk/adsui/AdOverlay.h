#pragma once
// The local ads provider's screen: a canvas above every other one, kept across scene loads, on which a
// full-screen placeholder ad and banner strips are drawn.
//
// A full-screen ad is a dark panel that swallows every pointer, with a title ("Advertisement" or
// "Rewarded video") and a placeholder creative. An interstitial shows its close button at once. A
// rewarded ad shows a progress bar, a countdown and a skip button; when the countdown (real time, so a
// paused game does not stop it) runs out it reports the ad watched to the end, and the provider then
// asks for the close button. Banners are strips anchored at their position, drawn under the full-screen
// panel. Every object is on the "UI" layer, so in-game ad surfaces never take a tap that lands on an ad.
//
// The player's answers go to the provider's FullScreenAdControls from button clicks or from Update,
// never from inside a show call.

#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/sdk/ads/AdPresenter.h"

namespace engine {
class Button;
class RectTransform;
class Text;
class UIImage;
}  // namespace engine

namespace engine::sdk {

class AdOverlay : public Behaviour {
    ENGINE_CLASS(AdOverlay, Behaviour)

  public:
    static constexpr int kDefaultSortingOrder = 30000;

    // Length of a rewarded ad's countdown, seconds of real time.
    float rewardedSeconds = 5;

    // A new overlay object kept across scene loads. The component builds its canvas, panel and buttons
    // (hidden) when it wakes, wherever it is added.
    static AdOverlay* Create(int sortingOrder = kDefaultSortingOrder, float rewardedSeconds = 5);

    void ShowFullScreen(const FullScreenAd& ad, FullScreenAdControls& controls);
    void ShowCloseButton();
    void HideFullScreen();
    void ShowBannerStrip(int bannerId, BannerPosition position);
    void HideBannerStrip(int bannerId);

    // What is on screen, for tools and tests.
    bool isShowingFullScreen() const { return controls_ != nullptr; }
    GameObject* fullScreenPanel() const { return panel_.get(); }
    Text* title() const { return title_.get(); }
    Text* countdownText() const { return countdown_.get(); }
    UIImage* progressFill() const { return progressFill_.get(); }
    Button* skipButton() const { return skip_.get(); }
    Button* closeButton() const { return close_.get(); }
    // Seconds left of the rewarded countdown (0 when none runs).
    float remainingSeconds() const { return counting_ ? remaining_ : 0.0f; }
    // The strip of a banner on screen, or null.
    RectTransform* bannerStrip(int bannerId) const;
    int bannerCount() const { return int(banners_.size()); }

  protected:
    void Awake() override;
    void Update() override;
    // An overlay destroyed under a full-screen ad closes it, so the provider is not left waiting.
    void OnDestroy() override;

  private:
    void Build();
    void ShowProgress();
    void OnSkipClicked();
    void OnCloseClicked();

    FullScreenAdControls* controls_ = nullptr;  // the provider's; valid until HideFullScreen
    bool rewarded_ = false;
    bool counting_ = false;
    float remaining_ = 0;
    int shownSeconds_ = -1;  // the whole seconds the countdown text shows, to rewrite it only on change

    Ref<RectTransform> bannersRoot_;
    Ref<GameObject> panel_;
    Ref<Text> title_;
    Ref<Text> unitText_;
    Ref<GameObject> progress_;
    Ref<UIImage> progressFill_;
    Ref<Text> countdown_;
    Ref<Button> skip_;
    Ref<Button> close_;
    std::vector<std::pair<int, Ref<GameObject>>> banners_;
};

}  // namespace engine::sdk
