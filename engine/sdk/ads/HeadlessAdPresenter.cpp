/*
 * Stands in for the screen by keeping a pointer to the provider's controls, the banner map and a
 * text history. Show calls fill this state, the player's moves go out through the pointer, and
 * HideFullScreen clears it, so later moves do nothing. With an automatic answer the whole exchange
 * can finish inside ShowFullScreen.
 */
#include "engine/sdk/ads/HeadlessAdPresenter.h"

#include <fmt/format.h>

namespace engine::sdk {

void HeadlessAdPresenter::ShowFullScreen(const FullScreenAd& ad, FullScreenAdControls& controls) {
    controls_ = &controls;
    type_ = ad.type;
    closeButton_ = false;
    history_.push_back(fmt::format("show {}", AdTypeName(ad.type)));
    // State and history are set first, because an answer here calls back into this presenter
    // before the switch ends. With LocalAdsProvider, WatchAndClose on a rewarded ad leaves "show
    // rewarded", "close button", "hide".
    switch (auto_) {
        case AutoAnswer::None:
            break;
        case AutoAnswer::WatchAndClose:
            if (ad.type == AdType::Rewarded) WatchToEnd();
            Close();
            break;
        case AutoAnswer::Skip:
            Skip();
            break;
        case AutoAnswer::Close:
            Close();
            break;
    }
}

void HeadlessAdPresenter::ShowCloseButton() {
    if (!controls_) return;
    closeButton_ = true;
    history_.push_back("close button");
}

void HeadlessAdPresenter::HideFullScreen() {
    controls_ = nullptr;
    closeButton_ = false;
    history_.push_back("hide");
}

void HeadlessAdPresenter::ShowBannerStrip(int bannerId, BannerPosition position) {
    banners_[bannerId] = position;
    history_.push_back(fmt::format("banner {} {}", bannerId, BannerPositionName(position)));
}

void HeadlessAdPresenter::HideBannerStrip(int bannerId) {
    banners_.erase(bannerId);
    history_.push_back(fmt::format("banner {} hidden", bannerId));
}

void HeadlessAdPresenter::WatchToEnd() {
    if (controls_) controls_->WatchedToEnd();
}

void HeadlessAdPresenter::Skip() {
    if (controls_) controls_->Skip();
}

void HeadlessAdPresenter::Close() {
    if (controls_) controls_->Close();
}

std::optional<AdType> HeadlessAdPresenter::fullScreenType() const {
    if (!controls_) return std::nullopt;
    return type_;
}

}  // namespace engine::sdk
