/*
 * Loads an app-open ad: the orientation goes into both the request and the ad object, while the
 * base class fills in format and unit id.
 */
#include "platform/adsdk/AppOpenAd.h"

namespace adsdk {

void AppOpenAd::Load(const std::string& adUnitId, ScreenOrientation orientation, const AdRequest& request,
                     Completion completion) {
    LoadRequest load;
    load.request = request;
    load.orientation = orientation;
    LoadAndComplete(std::shared_ptr<AppOpenAd>(new AppOpenAd(adUnitId, orientation)), std::move(load),
                    std::move(completion));
}

}  // namespace adsdk
