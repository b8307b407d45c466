#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/adsdk/AdError.h"
#include "platform/adsdk/AdEvent.h"
#include "platform/adsdk/AdPosition.h"
#include "platform/adsdk/AdRequest.h"
#include "platform/adsdk/AdSize.h"

namespace adsdk {

class AdChannel;

// A banner on the screen: made for an ad unit, a size and a place (an anchor or x/y), filled
// by LoadAd. A loaded banner is on screen unless hidden. Every notification is raised on the
// main loop. Main loop only.
class BannerView {
public:
    BannerView(std::string adUnitId, AdSize size, AdPosition position);
    BannerView(std::string adUnitId, AdSize size, int x, int y);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    AdEvent<> Loaded;  // one of these two per LoadAd
    AdEvent<AdError> FailedToLoad;
    AdEvent<> Opening;  // the player opened the banner's ad
    AdEvent<> Closed;   // and came back from it

    // Each load replaces the banner's ad when it is filled; a failed load leaves the last one.
    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    // Takes the banner off the screen for good; nothing more is raised.
    void Destroy();

    bool IsLoaded() const { return !adId_.empty(); }
    bool IsHidden() const { return hidden_; }
    bool IsOnScreen() const { return IsLoaded() && !hidden_ && !destroyed_; }
    bool IsDestroyed() const { return destroyed_; }
    const std::string& AdUnitId() const { return adUnitId_; }
    AdSize Size() const { return size_; }
    std::optional<AdPosition> Position() const { return position_; }
    std::optional<std::pair<int, int>> Coordinates() const { return coordinates_; }
    // The network's id of the ad on show, for a front end that reports taps; empty when none.
    const std::string& CurrentAdId() const { return adId_; }

private:
    BannerView(std::string adUnitId, AdSize size);
    bool Usable(const char* operation) const;

    std::string adUnitId_;
    AdSize size_;
    std::optional<AdPosition> position_;
    std::optional<std::pair<int, int>> coordinates_;
    std::shared_ptr<AdChannel> channel_;
    std::string adId_;
    bool hidden_ = false;
    bool destroyed_ = false;
};

}  // namespace adsdk
