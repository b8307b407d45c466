#pragma once
#include <string>
#include <vector>

namespace adsdk {

// Settings that apply to every ad request of the run (MobileAds::SetRequestConfiguration).
struct RequestConfiguration {
    enum class Tag { Unspecified, False, True };
    enum class ContentRating { Unspecified, G, PG, T, MA };

    std::vector<std::string> testDeviceIds;
    Tag tagForChildDirectedTreatment = Tag::Unspecified;
    Tag tagForUnderAgeOfConsent = Tag::Unspecified;
    ContentRating maxAdContentRating = ContentRating::Unspecified;

    bool operator==(const RequestConfiguration&) const = default;
};

}  // namespace adsdk
