/*
 * Builds a set of ads callbacks from three small lambda factories: one for fixed lines, one for
 * impressions with their values, one for failures with their reason. They all append to the single
 * vector the caller passes in, so one comparison of that vector checks both the order and the
 * content of what a provider reported.
 */
#pragma once
// Ads-mediation callbacks that write one line per event, in arrival order, for tests to compare.

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/sdk/ads/AdsMediation.h"

namespace engine::sdk::adstest {

// The callbacks hold a reference to events, so the vector must still exist whenever one of them
// runs.
inline AdsCallbacks Recorder(std::vector<std::string>& events) {
    AdsCallbacks c;
    auto line = [&events](std::string s) { return [&events, s] { events.push_back(s); }; };
    auto impression = [&events](std::string kind) {
        return [&events, kind](const AdImpression& i) {
            // A rewarded impression with revenue 0.0005 reads "rewarded impression 0.0005
            // estimated rewarded local local-rewarded".
            events.push_back(fmt::format("{} impression {} {} {} {} {}", kind, i.revenue,
                                         AdPricePrecisionName(i.precision), AdTypeName(i.adType), i.network,
                                         i.unitId));
        };
    };
    auto failed = [&events](std::string kind) {
        return [&events, kind](const std::string& e) { events.push_back(kind + " failed: " + e); };
    };
    c.interstitialLoaded = line("interstitial loaded");
    c.interstitialShown = line("interstitial shown");
    c.interstitialFailedToShow = failed("interstitial");
    c.interstitialClosed = line("interstitial closed");
    c.interstitialImpression = impression("interstitial");
    c.rewardedLoaded = line("rewarded loaded");
    c.rewardedShown = line("rewarded shown");
    c.rewardedFailedToShow = failed("rewarded");
    c.rewardedCompleted = line("rewarded completed");
    c.rewardedImpression = impression("rewarded");
    c.rewardedClosed = line("rewarded closed");
    return c;
}

}  // namespace engine::sdk::adstest
