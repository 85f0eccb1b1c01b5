/*
 * Forwards the provider's calls to a single AdOverlay. The show calls create one when the
 * reference is empty, while hiding or asking for the close button only reaches an overlay that
 * already exists, so a late hide never builds a canvas.
 */
#include "engine/sdk/adsui/CanvasAdPresenter.h"

#include "engine/core/Instantiate.h"

namespace engine::sdk {

CanvasAdPresenter::~CanvasAdPresenter() {
    if (AdOverlay* o = overlay_.get()) {
        // The provider that owns the controls goes with this presenter: nothing may call them now.
        o->HideFullScreen();
        // The overlay is kept across scene loads, so it would outlive this presenter if it were
        // not destroyed here.
        Destroy(o->gameObject());
    }
}

AdOverlay& CanvasAdPresenter::EnsureOverlay() {
    if (AdOverlay* o = overlay_.get()) return *o;
    AdOverlay* made = AdOverlay::Create(settings_.sortingOrder, settings_.rewardedSeconds);
    overlay_ = made;
    return *made;
}

void CanvasAdPresenter::ShowFullScreen(const FullScreenAd& ad, FullScreenAdControls& controls) {
    EnsureOverlay().ShowFullScreen(ad, controls);
}

void CanvasAdPresenter::ShowCloseButton() {
    if (AdOverlay* o = overlay_.get()) o->ShowCloseButton();
}

void CanvasAdPresenter::HideFullScreen() {
    if (AdOverlay* o = overlay_.get()) o->HideFullScreen();
}

void CanvasAdPresenter::ShowBannerStrip(int bannerId, BannerPosition position) {
    EnsureOverlay().ShowBannerStrip(bannerId, position);
}

void CanvasAdPresenter::HideBannerStrip(int bannerId) {
    if (AdOverlay* o = overlay_.get()) o->HideBannerStrip(bannerId);
}

}  // namespace engine::sdk
