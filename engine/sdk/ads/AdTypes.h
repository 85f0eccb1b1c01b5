#pragma once
// The vocabulary of the ads-mediation SDK: consent, ad kinds, banner positions and impression data.

#include <string>

namespace engine::sdk {

enum class AdConsentStatus { Undetermined, Accepted, Denied };

enum class AdType { Interstitial, Rewarded, Banner };

// How exact an impression's revenue is; Undisclosed means the network gave no price.
enum class AdPricePrecision { Undisclosed, Estimated, PublisherDefined, Precise };

// Numbered as the game's content gives them: 0 top centre, 4 bottom left.
enum class BannerPosition {
    TopCenter = 0,
    TopLeft = 1,
    TopRight = 2,
    Centered = 3,
    BottomLeft = 4,
    BottomCenter = 5,
    BottomRight = 6
};

struct AdImpression {
    double revenue = 0.0;
    std::string currency = "USD";
    AdPricePrecision precision = AdPricePrecision::Estimated;
    AdType adType = AdType::Interstitial;
    std::string network;
    std::string unitId;
};

const char* AdTypeName(AdType type);  // "interstitial", "rewarded", "banner"
const char* AdPricePrecisionName(
    AdPricePrecision p);  // "undisclosed", "estimated", "publisher_defined", "precise"
const char* BannerPositionName(BannerPosition p);    // "top_center", ...
const char* AdConsentStatusName(AdConsentStatus s);  // "undetermined", "accepted", "denied"

}  // namespace engine::sdk
