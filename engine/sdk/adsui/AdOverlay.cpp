/*
 * Draws placeholder ads on its own canvas and sends the player's clicks to the provider. Build
 * makes the widget tree once, with the ad panel hidden; ShowFullScreen fills it in, Update runs a
 * rewarded ad's countdown and calls WatchedToEnd, and the provider answers with ShowCloseButton
 * and later HideFullScreen. controls_ marks an ad on screen: it is set by ShowFullScreen and
 * cleared by HideFullScreen or OnDestroy, and without it clicks and the countdown do nothing.
 * Banner strips live in a separate list and do not depend on it.
 */
#include "engine/sdk/adsui/AdOverlay.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Instantiate.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace engine::sdk {

ENGINE_REGISTER(AdOverlay, "AdOverlay") {
    r.Field("rewardedSeconds", &AdOverlay::rewardedSeconds);
}

namespace {

// Canvas units of the overlay's reference resolution (1920 x 1080).
constexpr Vector2 kReferenceResolution{1920, 1080};
constexpr Vector2 kBannerSize{960, 120};
constexpr Color kPanelColor{0.04f, 0.04f, 0.06f, 0.97f};
constexpr Color kCreativeColor{0.16f, 0.18f, 0.24f, 1};
constexpr Color kBarColor{0.25f, 0.25f, 0.28f, 1};
constexpr Color kFillColor{0.95f, 0.75f, 0.15f, 1};
constexpr Color kButtonColor{0.2f, 0.2f, 0.22f, 0.9f};
constexpr Color kBannerColor{0.12f, 0.35f, 0.65f, 1};

// The values MakeRect copies to a RectTransform. Where the two anchors differ on an axis, size is
// added to the span between them, so a negative one makes an inset.
struct Placement {
    Vector2 anchorMin, anchorMax, pivot, position, size;
};

Placement Stretch(Vector2 inset = {0, 0}) {
    return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-inset.x, -inset.y}};
}
// One point serves as both anchors and the pivot, so a corner item hangs inward: {1, 1} with
// position {-40, -40} puts its top right corner 40 units in from the parent's.
Placement At(Vector2 anchor, Vector2 position, Vector2 size) {
    return {anchor, anchor, anchor, position, size};
}

RectTransform* MakeRect(std::string name, Transform* parent, const Placement& p, int layer) {
    GameObject* go = GameObject::Create(std::move(name));
    if (layer >= 0) go->SetLayer(layer);
    auto* rt = go->AddComponent<RectTransform>();
    if (parent) rt->SetParent(parent, false);
    rt->anchorMin = p.anchorMin;
    rt->anchorMax = p.anchorMax;
    rt->pivot = p.pivot;
    rt->anchoredPosition = p.position;
    rt->sizeDelta = p.size;
    rt->Refresh();
    return rt;
}

UIImage* AddImage(RectTransform* rt, Color color) {
    auto* image = rt->gameObject()->AddComponent<UIImage>();
    image->color = color;
    return image;
}

Text* AddLabel(RectTransform* rt, std::string text, float size) {
    auto* label = rt->gameObject()->AddComponent<Text>();
    label->fontSize = size;
    label->alignment = TextAnchor::MiddleCenter;
    label->color = Color::white();
    label->raycastTarget = false;  // a label never hides the button it sits on
    label->SetText(std::move(text));
    return label;
}

Button* MakeButton(const char* name, Transform* parent, const Placement& p, const char* caption, int layer) {
    RectTransform* rt = MakeRect(name, parent, p, layer);
    AddImage(rt, kButtonColor);
    auto* button = rt->gameObject()->AddComponent<Button>();
    AddLabel(MakeRect("Label", rt, Stretch(), layer), caption, 40);
    return button;
}

// The anchor (and pivot) of a banner at `position`.
Vector2 BannerAnchor(BannerPosition position) {
    // x goes from left 0 to right 1 and y from bottom 0 to top 1. A value outside the enum falls
    // to bottom centre, also the position a banner view starts with.
    switch (position) {
        case BannerPosition::TopCenter:
            return {0.5f, 1};
        case BannerPosition::TopLeft:
            return {0, 1};
        case BannerPosition::TopRight:
            return {1, 1};
        case BannerPosition::Centered:
            return {0.5f, 0.5f};
        case BannerPosition::BottomLeft:
            return {0, 0};
        case BannerPosition::BottomCenter:
            return {0.5f, 0};
        case BannerPosition::BottomRight:
            return {1, 0};
    }
    return {0.5f, 0};
}

}  // namespace

AdOverlay* AdOverlay::Create(int sortingOrder, float rewardedSeconds) {
    GameObject* root = GameObject::Create("AdOverlay");
    root->AddComponent<RectTransform>();
    auto* overlay = root->AddComponent<AdOverlay>();
    overlay->rewardedSeconds = rewardedSeconds;
    // Build gives a canvas it makes the default order; the caller's replaces it here.
    // rewardedSeconds can be set this late because it is first read when an ad is shown.
    if (auto* canvas = root->GetComponent<Canvas>()) canvas->sortingOrder = sortingOrder;
    DontDestroyOnLoad(root);
    return overlay;
}

void AdOverlay::Awake() {
    if (!dynamic_cast<RectTransform*>(transform())) gameObject()->AddComponent<RectTransform>();
    // Must come before Build, which copies this object's layer to each child it makes. Without a
    // layer named UI the object keeps its own.
    if (const int layer = LayerMask::NameToLayer("UI"); layer >= 0) gameObject()->SetLayer(layer);
    Build();
}

void AdOverlay::Build() {
    const int layer = gameObject()->layer();
    GameObject* root = gameObject();
    if (!root->GetComponent<Canvas>()) root->AddComponent<Canvas>()->sortingOrder = kDefaultSortingOrder;
    if (!root->GetComponent<CanvasScaler>()) {
        auto* scaler = root->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = CanvasScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = kReferenceResolution;
        scaler->matchWidthOrHeight = 0.5f;
    }
    Transform* top = root->transform();

    // Banners first: the full-screen panel, a later sibling, is drawn and hit on top of them.
    bannersRoot_ = MakeRect("Banners", top, Stretch(), layer);

    RectTransform* panel = MakeRect("FullScreenAd", top, Stretch(), layer);
    AddImage(panel, kPanelColor);  // swallows every pointer while the ad is up
    panel_ = panel->gameObject();

    title_ = AddLabel(MakeRect("Title", panel, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -60}, {-400, 120}}, layer),
                      "Advertisement", 72);
    RectTransform* creative = MakeRect("Creative", panel, At({0.5f, 0.5f}, {0, 20}, {1280, 620}), layer);
    AddImage(creative, kCreativeColor)->raycastTarget = false;
    AddLabel(MakeRect("Caption", creative, {{0, 0.5f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, layer),
             "Placeholder ad", 64);
    unitText_ = AddLabel(MakeRect("Unit", creative, {{0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, layer),
                         "", 36);

    RectTransform* bar =
        MakeRect("Progress", panel, {{0.2f, 0}, {0.8f, 0}, {0.5f, 0}, {0, 110}, {0, 24}}, layer);
    AddImage(bar, kBarColor)->raycastTarget = false;
    UIImage* fill = AddImage(MakeRect("Fill", bar, Stretch(), layer), kFillColor);
    fill->raycastTarget = false;
    fill->type = ImageType::Filled;
    fill->fillMethod = FillMethod::Horizontal;
    fill->fillOrigin = 0;
    fill->fillAmount = 0;
    progressFill_ = fill;
    // A child of the bar, so switching progress_ on or off takes the bar, its fill and this text
    // together.
    countdown_ =
        AddLabel(MakeRect("Countdown", bar, {{0, 1}, {1, 1}, {0.5f, 0}, {0, 16}, {0, 60}}, layer), "", 40);
    progress_ = bar->gameObject();

    // Both buttons share the top right corner, so at most one may be active: ShowFullScreen shows
    // Skip for a rewarded ad, and ShowCloseButton swaps it for X.
    skip_ = MakeButton("SkipButton", panel, At({1, 1}, {-40, -40}, {240, 96}), "Skip", layer);
    close_ = MakeButton("CloseButton", panel, At({1, 1}, {-40, -40}, {96, 96}), "X", layer);
    skip_->onClick.AddListener(this, &AdOverlay::OnSkipClicked);
    close_->onClick.AddListener(this, &AdOverlay::OnCloseClicked);

    panel_->SetActive(false);
}

void AdOverlay::ShowFullScreen(const FullScreenAd& ad, FullScreenAdControls& controls) {
    controls_ = &controls;
    rewarded_ = ad.type == AdType::Rewarded;
    if (Text* t = title_.get()) t->SetText(rewarded_ ? "Rewarded video" : "Advertisement");
    if (Text* t = unitText_.get()) t->SetText(ad.unitId);
    counting_ = rewarded_;
    remaining_ = std::max(0.0f, rewardedSeconds);
    // -1 never equals a real count, so the first ShowProgress writes the text even if the last ad
    // ended on the same number.
    shownSeconds_ = -1;
    if (GameObject* p = progress_.get()) p->SetActive(rewarded_);
    if (Button* b = skip_.get()) b->gameObject()->SetActive(rewarded_);
    if (Button* b = close_.get()) b->gameObject()->SetActive(false);
    ShowProgress();
    if (GameObject* p = panel_.get()) p->SetActive(true);
}

void AdOverlay::ShowCloseButton() {
    if (!controls_) return;
    // With counting_ off, ShowProgress takes the time left as zero and fills the bar. For an
    // interstitial it returns at once, as there is no bar to show.
    counting_ = false;
    if (Button* b = skip_.get()) b->gameObject()->SetActive(false);
    if (Button* b = close_.get()) b->gameObject()->SetActive(true);
    ShowProgress();
}

void AdOverlay::HideFullScreen() {
    controls_ = nullptr;
    counting_ = false;
    if (GameObject* p = panel_.get()) p->SetActive(false);
}

void AdOverlay::Update() {
    if (!controls_ || !counting_) return;
    // Unscaled time keeps the countdown going when the game's time scale is zero.
    remaining_ -= Time::unscaledDeltaTime();
    if (remaining_ > 0) {
        ShowProgress();
        return;
    }
    remaining_ = 0;
    // Cleared before the call below so that WatchedToEnd is reported once per ad.
    counting_ = false;
    ShowProgress();
    // The provider answers with ShowCloseButton.
    controls_->WatchedToEnd();
}

void AdOverlay::OnDestroy() {
    // The pointer is cleared first because Close makes the provider call HideFullScreen on this
    // object. Without the Close, LocalAdsProvider would stay in its playing phase and refuse every
    // later show.
    FullScreenAdControls* controls = std::exchange(controls_, nullptr);
    if (controls) controls->Close();
}

void AdOverlay::ShowProgress() {
    if (!rewarded_) return;
    // The floor avoids a division by zero. With 5 seconds in total and 3.2 left, the bar fills to
    // 1 - 3.2 / 5 = 0.36 and the text says "Reward in 4 s"; rounding up keeps "Reward earned" for
    // exactly zero.
    const float total = std::max(rewardedSeconds, 1e-3f);
    const float left = counting_ ? remaining_ : 0.0f;
    if (UIImage* fill = progressFill_.get()) fill->SetFillAmount(std::clamp(1.0f - left / total, 0.0f, 1.0f));
    const int seconds = int(std::ceil(left));
    // The text is set only when the whole second changes, not each frame.
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    if (Text* t = countdown_.get())
        t->SetText(seconds > 0 ? fmt::format("Reward in {} s", seconds) : std::string("Reward earned"));
}

void AdOverlay::OnSkipClicked() {
    if (controls_) controls_->Skip();
}

void AdOverlay::OnCloseClicked() {
    if (controls_) controls_->Close();
}

void AdOverlay::ShowBannerStrip(int bannerId, BannerPosition position) {
    const Vector2 anchor = BannerAnchor(position);
    RectTransform* strip = bannerStrip(bannerId);
    if (!strip) {
        RectTransform* parent = bannersRoot_.get();
        if (!parent) return;
        const int layer = gameObject()->layer();
        strip = MakeRect(fmt::format("Banner {}", bannerId), parent, At(anchor, {0, 0}, kBannerSize), layer);
        AddImage(strip, kBannerColor);
        AddLabel(MakeRect("Label", strip, Stretch(), layer), "Banner ad", 44);
        banners_.emplace_back(bannerId, strip->gameObject());
    }
    // Runs for new and existing strips alike, so a second call with the same id moves the strip
    // instead of adding one.
    strip->anchorMin = strip->anchorMax = strip->pivot = anchor;
    strip->anchoredPosition = {0, 0};
    strip->Refresh();
}

void AdOverlay::HideBannerStrip(int bannerId) {
    auto it = std::find_if(banners_.begin(), banners_.end(),
                           [bannerId](const auto& b) { return b.first == bannerId; });
    if (it == banners_.end()) return;
    if (GameObject* go = it->second.get()) {
        go->SetActive(false);  // gone from the screen now, destroyed at the end of the frame
        Destroy(go);
    }
    banners_.erase(it);
}

RectTransform* AdOverlay::bannerStrip(int bannerId) const {
    // An entry whose object is already gone is passed over, so the caller gets null as for an
    // unknown id.
    for (const auto& [id, go] : banners_)
        if (id == bannerId)
            if (GameObject* g = go.get()) return dynamic_cast<RectTransform*>(g->transform());
    return nullptr;
}

}  // namespace engine::sdk
