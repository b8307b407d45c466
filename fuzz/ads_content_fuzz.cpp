// The ads manager's units and banners (content/ads.json): every unit or none, with the fault named.
#include "FuzzSupport.h"
#include "scenes/content/AdsContent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const auto content = scenes::AdsContent::Parse(fuzz::Text(data, size), "ads.json");
    if (!content.ok())
        fuzz::Check(content.banners.empty() && content.interstitials.empty() && content.rewardedInterstitials.empty() &&
                    content.appOpen.empty() && content.rectBanners.empty() && content.rewardedAdUnitId.empty());
    return 0;
}
