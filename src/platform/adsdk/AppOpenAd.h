#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/adsdk/AdRequest.h"
#include "platform/adsdk/DeliveredFullScreenAd.h"
#include "platform/adsdk/ScreenOrientation.h"

namespace adsdk {

// A full-screen ad shown when the player starts or comes back to the game.
class AppOpenAd final : public DeliveredFullScreenAd {
public:
    // Exactly one of the two is set.
    using Completion = std::function<void(std::shared_ptr<AppOpenAd> ad, std::optional<AdError> error)>;

    static void Load(const std::string& adUnitId, ScreenOrientation orientation, const AdRequest& request,
                     Completion completion);

    void Show() { Present(nullptr); }
    ScreenOrientation Orientation() const { return orientation_; }

private:
    AppOpenAd(std::string adUnitId, ScreenOrientation orientation)
        : DeliveredFullScreenAd(AdFormat::AppOpen, std::move(adUnitId)), orientation_(orientation) {}

    ScreenOrientation orientation_;
};

}  // namespace adsdk
