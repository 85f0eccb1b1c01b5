#pragma once
// Implemented by the screens and buttons that ask for an ad and want to hear that it was watched: a
// rewarded ad watched to its end, or an interstitial closed. A request that finds no ad, fails, or a
// rewarded ad left early gives no call.

class IShowAd {
  public:
    virtual ~IShowAd() = default;
    virtual void OnAdShown() = 0;
};
