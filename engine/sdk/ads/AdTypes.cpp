/*
 * Turns each ads enum into a fixed lower-case word for log lines, recorded histories and ad unit
 * ids. Every function is a switch over its enum with one case per enumerator and no default. The
 * pointers returned are to string literals, so they stay valid for the whole run and need no
 * freeing.
 */
#include "engine/sdk/ads/AdTypes.h"

namespace engine::sdk {

const char* AdTypeName(AdType type) {
    switch (type) {
        case AdType::Interstitial:
            return "interstitial";
        case AdType::Rewarded:
            return "rewarded";
        case AdType::Banner:
            return "banner";
    }
    // Reached only by a value outside the enumerators, such as an integer cast to AdType; the
    // result is still printable text, not null. The other three switches end the same way.
    return "?";
}

const char* AdPricePrecisionName(AdPricePrecision p) {
    switch (p) {
        case AdPricePrecision::Undisclosed:
            return "undisclosed";
        case AdPricePrecision::Estimated:
            return "estimated";
        case AdPricePrecision::PublisherDefined:
            return "publisher_defined";
        case AdPricePrecision::Precise:
            return "precise";
    }
    return "?";
}

const char* BannerPositionName(BannerPosition p) {
    switch (p) {
        case BannerPosition::TopCenter:
            return "top_center";
        case BannerPosition::TopLeft:
            return "top_left";
        case BannerPosition::TopRight:
            return "top_right";
        case BannerPosition::Centered:
            return "centered";
        case BannerPosition::BottomLeft:
            return "bottom_left";
        case BannerPosition::BottomCenter:
            return "bottom_center";
        case BannerPosition::BottomRight:
            return "bottom_right";
    }
    return "?";
}

const char* AdConsentStatusName(AdConsentStatus s) {
    switch (s) {
        case AdConsentStatus::Undetermined:
            return "undetermined";
        case AdConsentStatus::Accepted:
            return "accepted";
        case AdConsentStatus::Denied:
            return "denied";
    }
    return "?";
}

}  // namespace engine::sdk
