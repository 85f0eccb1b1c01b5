/*
 * Answers the game from values a test sets and writes the game's calls to a text log. Nothing
 * happens by itself: Show calls are only logged, and Initialize keeps its callback until the test
 * calls EmitInitialized. Each Emit method posts one event through PostLater, and the callbacks are
 * read when it runs, so they may be set after the event is emitted. The banners share the
 * mediation's State, where they log their calls and keep the active count.
 */
#include "engine/sdk/ads/ScriptedAdsMediation.h"

#include <fmt/format.h>

#include <utility>

#include "engine/io/IoSystem.h"
#include "engine/sdk/common/PostLater.h"

namespace engine::sdk {

struct ScriptedAdsMediation::State {
    AdsCallbacks callbacks;
    AdsInitOptions options;
    std::function<void()> onInitialized;
    bool initialized = false;
    bool interstitialReady = false;
    bool rewardedReady = false;
    bool bannersAvailable = true;
    AdConsentStatus consent = AdConsentStatus::Undetermined;
    int nextBannerId = 1;
    int activeBanners = 0;
    std::vector<std::string> calls;
};

namespace {

class ScriptedBannerView : public BannerView {
  public:
    ScriptedBannerView(std::weak_ptr<ScriptedAdsMediation::State> state, int id)
        : state_(std::move(state)), id_(id) {}

    void SetPosition(BannerPosition position) override {
        position_ = position;
        Record(fmt::format("SetPosition {}", BannerPositionName(position)));
    }
    BannerPosition position() const override { return position_; }
    void Activate() override {
        // Logged before the check, so a repeated call shows in the log although the count goes up
        // once per activation: two Activates in a row give two entries and a count of 1.
        Record("Activate");
        if (released_ || active_) return;
        active_ = true;
        if (auto s = state_.lock()) ++s->activeBanners;
    }
    void Deactivate() override {
        Record("Deactivate");
        if (!active_) return;
        active_ = false;
        if (auto s = state_.lock()) --s->activeBanners;
    }
    void Release() override {
        // Lowers the count itself rather than through Deactivate, which would add a "Deactivate"
        // entry the game never asked for. A second Release is logged but changes nothing else.
        Record("Release");
        if (active_) {
            active_ = false;
            if (auto s = state_.lock()) --s->activeBanners;
        }
        released_ = true;
    }
    bool isActive() const override { return active_; }

  private:
    void Record(const std::string& what) {
        // Once the mediation is gone the lock fails and the call goes unlogged.
        if (auto s = state_.lock()) s->calls.push_back(fmt::format("banner {} {}", id_, what));
    }

    std::weak_ptr<ScriptedAdsMediation::State> state_;
    int id_;
    BannerPosition position_ = BannerPosition::BottomCenter;
    bool active_ = false;
    bool released_ = false;
};

}  // namespace

ScriptedAdsMediation::ScriptedAdsMediation() : state_(std::make_shared<State>()) {
    EnsureIoSystem();
}

void ScriptedAdsMediation::Initialize(AdsInitOptions options, std::function<void()> onInitialized) {
    std::string extras;
    for (const auto& [k, v] : options.extras)
        extras += fmt::format(" [{}={}]", k, v);
    // The entry is built from options before the move below can empty them. A second call is
    // logged again and replaces the stored options and callback.
    state_->calls.push_back(fmt::format("Initialize {}{}", options.appId, extras));
    state_->options = std::move(options);
    state_->onInitialized = std::move(onInitialized);
}

bool ScriptedAdsMediation::isInitialized() const {
    return state_->initialized;
}
AdConsentStatus ScriptedAdsMediation::consentStatus() const {
    return state_->consent;
}
void ScriptedAdsMediation::SetCallbacks(AdsCallbacks callbacks) {
    state_->callbacks = std::move(callbacks);
}

bool ScriptedAdsMediation::IsInterstitialReady() const {
    // Const covers the pointer, not the State behind it, so the call can be logged. Readiness
    // stays as last set; ShowInterstitial does not use it up.
    state_->calls.push_back("IsInterstitialReady");
    return state_->interstitialReady;
}

bool ScriptedAdsMediation::IsRewardedReady() const {
    state_->calls.push_back("IsRewardedReady");
    return state_->rewardedReady;
}

void ScriptedAdsMediation::ShowInterstitial() {
    state_->calls.push_back("ShowInterstitial");
}
void ScriptedAdsMediation::ShowRewarded() {
    state_->calls.push_back("ShowRewarded");
}

std::shared_ptr<BannerView> ScriptedAdsMediation::CreateBanner() {
    // Does not ask whether the SDK is initialized. A refusal uses no id, so the first banner made
    // is 1 even after refusals.
    if (!state_->bannersAvailable) {
        state_->calls.push_back("CreateBanner -> none");
        return nullptr;
    }
    const int id = state_->nextBannerId++;
    state_->calls.push_back(fmt::format("CreateBanner -> {}", id));
    return std::make_shared<ScriptedBannerView>(state_, id);
}

void ScriptedAdsMediation::SetInterstitialReady(bool ready) {
    state_->interstitialReady = ready;
}
void ScriptedAdsMediation::SetRewardedReady(bool ready) {
    state_->rewardedReady = ready;
}
void ScriptedAdsMediation::SetConsent(AdConsentStatus consent) {
    state_->consent = consent;
}
void ScriptedAdsMediation::SetBannersAvailable(bool available) {
    state_->bannersAvailable = available;
}

void ScriptedAdsMediation::EmitInitialized() {
    // The flag turns true when the posted step runs, not at this call, and before the callback,
    // which can therefore see isInitialized() as true.
    PostLater(state_, [](State& s) {
        s.initialized = true;
        Invoke(s.onInitialized);
    });
}

// Makes one Emit method for each event without arguments; the second name picks the AdsCallbacks
// member. Emitting changes no readiness, so a test that sends a loaded event sets readiness
// itself.
#define EMIT0(Name, member)                                              \
    void ScriptedAdsMediation::Emit##Name() {                            \
        PostLater(state_, [](State& s) { Invoke(s.callbacks.member); }); \
    }
EMIT0(InterstitialLoaded, interstitialLoaded)
EMIT0(InterstitialShown, interstitialShown)
EMIT0(InterstitialClosed, interstitialClosed)
EMIT0(RewardedLoaded, rewardedLoaded)
EMIT0(RewardedShown, rewardedShown)
EMIT0(RewardedCompleted, rewardedCompleted)
EMIT0(RewardedClosed, rewardedClosed)
#undef EMIT0

void ScriptedAdsMediation::EmitInterstitialFailedToShow(std::string error) {
    PostLater(state_, [e = std::move(error)](State& s) { Invoke(s.callbacks.interstitialFailedToShow, e); });
}
void ScriptedAdsMediation::EmitRewardedFailedToShow(std::string error) {
    PostLater(state_, [e = std::move(error)](State& s) { Invoke(s.callbacks.rewardedFailedToShow, e); });
}
void ScriptedAdsMediation::EmitInterstitialImpression(AdImpression impression) {
    PostLater(state_,
              [i = std::move(impression)](State& s) { Invoke(s.callbacks.interstitialImpression, i); });
}
void ScriptedAdsMediation::EmitRewardedImpression(AdImpression impression) {
    PostLater(state_, [i = std::move(impression)](State& s) { Invoke(s.callbacks.rewardedImpression, i); });
}

const std::vector<std::string>& ScriptedAdsMediation::calls() const {
    return state_->calls;
}
int ScriptedAdsMediation::activeBannerCount() const {
    return state_->activeBanners;
}
const AdsInitOptions& ScriptedAdsMediation::initOptions() const {
    return state_->options;
}

}  // namespace engine::sdk
