/*
 * Lists the ad formats, with a readable name for each and a test for the two that pay the viewer a
 * reward.
 */
#pragma once

namespace adsdk {

enum class AdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial, AppOpen };

constexpr const char* FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::RewardedInterstitial: return "rewarded interstitial";
        case AdFormat::AppOpen: return "app open";
    }
    // Reached only by a value cast from outside the enumerators.
    return "ad";
}

constexpr bool GrantsReward(AdFormat format) {
    return format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
}

}  // namespace adsdk
