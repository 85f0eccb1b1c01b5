/*
 * Plays an ads SDK in-process: Load marks a slot ready after some flushes, Show uses it up and
 * hands the ad to the presenter, and the presenter's answers drive a small phase machine back to
 * Idle. All state sits in Core, which is both the presenter's controls and the target of the
 * posted events. State changes at once, while game callbacks go through PostLater and so run after
 * the call that caused them. Initialize must have run its posted step before loads or banners
 * work.
 */
#include "engine/sdk/ads/LocalAdsProvider.h"

#include <fmt/format.h>

#include <utility>

#include "engine/io/IoSystem.h"
#include "engine/log/Debug.h"
#include "engine/sdk/common/PostLater.h"

namespace engine::sdk {

struct LocalAdsProvider::Core : FullScreenAdControls {
    std::shared_ptr<AdPresenter> presenter;
    LocalAdsSettings settings;
    AdsCallbacks callbacks;
    bool initializing = false;
    bool initialized = false;

    struct Slot {
        bool ready = false;
        bool loading = false;
    };
    Slot interstitial, rewarded;

    // Playing goes to Watched only for a rewarded ad that ran to its end; Close returns from
    // either one to Idle.
    enum class Phase { Idle, Playing, Watched };
    Phase phase = Phase::Idle;
    AdType showing = AdType::Interstitial;
    int nextBannerId = 1;

    // Weak, since a shared_ptr to itself would keep Core alive for good. The constructor sets it
    // before any method that posts can run.
    std::weak_ptr<Core> self;

    Slot& SlotOf(AdType t) { return t == AdType::Rewarded ? rewarded : interstitial; }
    bool Fill(AdType t) const {
        return t == AdType::Rewarded ? settings.rewardedFill : settings.interstitialFill;
    }
    static std::string UnitId(AdType t) { return std::string("local-") + AdTypeName(t); }

    // Posts `fn` to run after `frames` flushes (at least one).
    template <class Fn>
    void After(int frames, Fn fn) {
        auto me = self.lock();
        // Each flush takes one off the count: After(3) posts a step that calls After(2), which
        // posts one that calls After(1), which posts fn itself. Zero and negative counts act as 1.
        if (frames <= 1) {
            PostLater(me, std::move(fn));
            return;
        }
        PostLater(me, [frames, fn = std::move(fn)](Core& c) mutable { c.After(frames - 1, std::move(fn)); });
    }

    void Load(AdType t) {
        Slot& slot = SlotOf(t);
        if (!initialized || slot.ready || slot.loading) return;
        if (!Fill(t)) {
            Debug::Log("Local ads: no {} to load (fill is off)", AdTypeName(t));
            return;
        }
        slot.loading = true;
        After(settings.loadFrames, [t](Core& c) {
            Slot& s = c.SlotOf(t);
            s.loading = false;
            // Fill may have been turned off while the load was under way; then nothing becomes
            // ready and no event is sent.
            if (!c.Fill(t)) return;
            // Ready is set before the callback, so the game may show the ad from inside its loaded
            // handler.
            s.ready = true;
            Invoke(t == AdType::Rewarded ? c.callbacks.rewardedLoaded : c.callbacks.interstitialLoaded);
        });
    }

    void Show(AdType t) {
        auto failed = [t](std::string message) {
            return [t, message = std::move(message)](Core& c) {
                Invoke(t == AdType::Rewarded ? c.callbacks.rewardedFailedToShow
                                             : c.callbacks.interstitialFailedToShow,
                       message);
            };
        };
        Slot& slot = SlotOf(t);
        if (phase != Phase::Idle) {
            PostLater(self.lock(), failed("another ad is on screen"));
            return;
        }
        if (!slot.ready) {
            PostLater(self.lock(), failed(std::string("no ") + AdTypeName(t) + " ad is loaded"));
            return;
        }
        slot.ready = false;
        if (!settings.showFailure.empty()) {
            PostLater(self.lock(), failed(settings.showFailure));
            if (settings.autoLoad) Load(t);
            return;
        }
        phase = Phase::Playing;
        showing = t;
        AdImpression impression;
        impression.revenue = settings.revenue;
        impression.precision = settings.precision;
        impression.adType = t;
        impression.network = "local";
        impression.unitId = UnitId(t);
        // Posted before the presenter is called, because it may answer inside ShowFullScreen; this
        // keeps shown and impression ahead of completed and closed.
        PostLater(self.lock(), [t, impression](Core& c) {
            const bool rewarded = t == AdType::Rewarded;
            Invoke(rewarded ? c.callbacks.rewardedShown : c.callbacks.interstitialShown);
            Invoke(rewarded ? c.callbacks.rewardedImpression : c.callbacks.interstitialImpression,
                   impression);
        });
        if (presenter) {
            presenter->ShowFullScreen({t, UnitId(t)}, *this);
            // The phase is checked again since the presenter may already have closed the ad during
            // ShowFullScreen.
            if (t == AdType::Interstitial && phase == Phase::Playing) presenter->ShowCloseButton();
        }
    }

    void WatchedToEnd() override {
        // Counts once per ad: a second call finds Watched and returns, so the reward is not given
        // twice.
        if (phase != Phase::Playing || showing != AdType::Rewarded) return;
        phase = Phase::Watched;
        PostLater(self.lock(), [](Core& c) { Invoke(c.callbacks.rewardedCompleted); });
        if (presenter) presenter->ShowCloseButton();
    }

    void Skip() override { Close(); }

    void Close() override {
        if (phase == Phase::Idle) return;
        const AdType t = showing;
        // Idle comes before HideFullScreen, so a presenter that calls Close again while hiding is
        // ignored.
        phase = Phase::Idle;
        PostLater(self.lock(), [t](Core& c) {
            Invoke(t == AdType::Rewarded ? c.callbacks.rewardedClosed : c.callbacks.interstitialClosed);
        });
        if (presenter) presenter->HideFullScreen();
        if (settings.autoLoad) Load(t);
    }
};

namespace {

class LocalBannerView : public BannerView {
  public:
    // The weak pointer lets a view outlive the provider; its calls then change only its own fields
    // and draw nothing.
    LocalBannerView(std::weak_ptr<LocalAdsProvider::Core> core, int id) : core_(std::move(core)), id_(id) {}
    ~LocalBannerView() override { Release(); }

    void SetPosition(BannerPosition position) override {
        position_ = position;
        if (active_) Draw();
    }
    BannerPosition position() const override { return position_; }
    void Activate() override {
        if (released_ || active_) return;
        active_ = true;
        Draw();
    }
    void Deactivate() override {
        if (!active_) return;
        active_ = false;
        if (auto c = core_.lock(); c && c->presenter) c->presenter->HideBannerStrip(id_);
    }
    // Hides the strip first, while active_ still tells that one is drawn. Afterwards Activate does
    // nothing; the destructor comes here too, and a second Release changes nothing.
    void Release() override {
        Deactivate();
        released_ = true;
    }
    bool isActive() const override { return active_; }

  private:
    void Draw() {
        if (auto c = core_.lock(); c && c->presenter) c->presenter->ShowBannerStrip(id_, position_);
    }

    std::weak_ptr<LocalAdsProvider::Core> core_;
    int id_;
    BannerPosition position_ = BannerPosition::BottomCenter;
    bool active_ = false;
    bool released_ = false;
};

}  // namespace

LocalAdsProvider::LocalAdsProvider(std::shared_ptr<AdPresenter> presenter, LocalAdsSettings settings)
    : core_(std::make_shared<Core>()) {
    EnsureIoSystem();
    core_->self = core_;
    core_->presenter = std::move(presenter);
    core_->settings = std::move(settings);
}

LocalAdsProvider::~LocalAdsProvider() {
    // The presenter still holds a pointer to Core as its controls, so it must drop it before Core
    // goes. No closed event is posted on this path.
    if (core_->phase != Core::Phase::Idle && core_->presenter) core_->presenter->HideFullScreen();
}

void LocalAdsProvider::Initialize(AdsInitOptions options, std::function<void()> onInitialized) {
    // initializing covers the gap until the posted step runs, so two calls in one frame start the
    // SDK once.
    if (core_->initializing || core_->initialized) {
        Debug::LogWarning("Local ads: Initialize was called again and is ignored");
        return;
    }
    core_->initializing = true;
    std::string extras;
    for (const auto& [k, v] : options.extras)
        extras += fmt::format(" {}={}", k, v);
    Debug::Log("Local ads: starting for '{}' (consent {}){}", options.appId,
               AdConsentStatusName(core_->settings.consent), extras);
    PostLater(core_, [cb = std::move(onInitialized)](Core& c) {
        // The flags change before the callback, so it can already create banners. Loads it starts
        // are not doubled by the automatic ones, as Load skips a busy slot.
        c.initializing = false;
        c.initialized = true;
        Invoke(cb);
        if (c.settings.autoLoad) {
            c.Load(AdType::Interstitial);
            c.Load(AdType::Rewarded);
        }
    });
}

bool LocalAdsProvider::isInitialized() const {
    return core_->initialized;
}
AdConsentStatus LocalAdsProvider::consentStatus() const {
    return core_->settings.consent;
}
void LocalAdsProvider::SetCallbacks(AdsCallbacks callbacks) {
    // Posted events read the callbacks when they run, so events already waiting go to the new set.
    core_->callbacks = std::move(callbacks);
}
bool LocalAdsProvider::IsInterstitialReady() const {
    return core_->interstitial.ready;
}
bool LocalAdsProvider::IsRewardedReady() const {
    return core_->rewarded.ready;
}
void LocalAdsProvider::ShowInterstitial() {
    core_->Show(AdType::Interstitial);
}
void LocalAdsProvider::ShowRewarded() {
    core_->Show(AdType::Rewarded);
}
void LocalAdsProvider::LoadInterstitial() {
    core_->Load(AdType::Interstitial);
}
void LocalAdsProvider::LoadRewarded() {
    core_->Load(AdType::Rewarded);
}

std::shared_ptr<BannerView> LocalAdsProvider::CreateBanner() {
    if (!core_->initialized || !core_->settings.bannerFill) return nullptr;
    return std::make_shared<LocalBannerView>(core_, core_->nextBannerId++);
}

void LocalAdsProvider::SetFill(AdType type, bool fill) {
    switch (type) {
        case AdType::Interstitial:
            core_->settings.interstitialFill = fill;
            break;
        case AdType::Rewarded:
            core_->settings.rewardedFill = fill;
            break;
        case AdType::Banner:
            core_->settings.bannerFill = fill;
            // Returns before the slot code: a banner has no slot, and SlotOf would give the
            // interstitial one.
            return;
    }
    if (!fill)
        core_->SlotOf(type).ready = false;
    else
        core_->Load(type);
}

void LocalAdsProvider::SetShowFailure(std::string message) {
    core_->settings.showFailure = std::move(message);
}
void LocalAdsProvider::SetConsent(AdConsentStatus consent) {
    core_->settings.consent = consent;
}
const LocalAdsSettings& LocalAdsProvider::settings() const {
    return core_->settings;
}

}  // namespace engine::sdk
