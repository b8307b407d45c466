/*
 * Polls the simulated networks each frame and mirrors what they are showing on one screen. Update
 * tries the full-screen ad, then the rewarded video, and hides the screen if neither shows; both
 * go through Present, which covers the game on the first frame and rewrites the texts only on a
 * change. Close only tells the ad network, and the screen goes when a later Update finds the ad
 * gone.
 */
#include "scenes/ads/NetworkAdOverlay.h"

#include <cmath>
#include <memory>

#include "platform/adsdk/AdNetwork.h"
#include "platform/adsdk/SimulatedAdNetwork.h"
#include "platform/engine/GameObject.h"
#include "platform/rewardvideo/Advertisement.h"
#include "platform/rewardvideo/SimulatedNetwork.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

namespace scenes {

namespace {

// Null when no network is installed or the one installed is of another type; callers must check.
std::shared_ptr<adsdk::SimulatedAdNetwork> SimulatedAds() {
    return std::dynamic_pointer_cast<adsdk::SimulatedAdNetwork>(adsdk::AdNetwork::Current());
}

const char* Title(adsdk::AdFormat format) {
    switch (format) {
        case adsdk::AdFormat::Rewarded: return "REWARDED AD";
        case adsdk::AdFormat::RewardedInterstitial: return "REWARDED AD";
        // It also comes up as the game starts, so it says what it is rather than greeting a return.
        case adsdk::AdFormat::AppOpen: return "APP-OPEN AD";
        default: return "ADVERTISEMENT";
    }
}

bool Rewarded(adsdk::AdFormat format) {
    return format == adsdk::AdFormat::Rewarded || format == adsdk::AdFormat::RewardedInterstitial;
}

// Rounded up, so 4.2 seconds left reads 5 and 0 appears only when the time is out.
int WholeSeconds(double left) { return static_cast<int>(std::ceil(left)); }

}  // namespace

void NetworkAdOverlay::Update() {
    // The order matters: with both showing, the ad is drawn and the video is not asked.
    if (ShowNetworkAd() || ShowVideo()) return;
    Hide();
}

bool NetworkAdOverlay::ShowNetworkAd() {
    const auto ads = SimulatedAds();
    adsdk::SimulatedAdNetwork::Presentation& p = presentation_;
    if (!ads || !ads->FullScreenPresentation(p)) return false;
    adId_ = p.adId;
    const bool rewarded = Rewarded(p.format);
    // An interstitial may be left once it has played; a rewarded one at any time, for nothing.
    Present({Title(p.format), WholeSeconds(p.secondsLeft), rewarded, p.complete, p.complete || rewarded});
    return true;
}

bool NetworkAdOverlay::ShowVideo() {
    const auto video = std::dynamic_pointer_cast<rewardvideo::SimulatedNetwork>(rewardvideo::Advertisement::Current());
    const auto left = video ? video->ShowingSecondsLeft() : std::nullopt;
    if (!left) return false;
    adId_.clear();  // the video network ends its videos itself
    Present({"VIDEO AD", WholeSeconds(*left), true, *left <= 0.0, false});
    return true;
}

void NetworkAdOverlay::Present(const Shown& shown) {
    if (!visible_) {
        if (screen) screen->SetActive(true);
        ui::EventSystem::CoverGame(true);  // as on a phone, the game's keys wait for the ad
    }
    visible_ = true;
    // The seconds are whole, so the texts are written about once a second and not every frame.
    if (shown == last_) return;
    last_ = shown;
    if (title) title->text = shown.title;
    if (countdown) {
        if (shown.complete)
            countdown->text = shown.rewarded ? "REWARD EARNED" : "";
        else
            countdown->text = std::string(shown.rewarded ? "REWARD IN " : "CLOSE IN ") + std::to_string(shown.seconds);
    }
    if (close) close->gameObject()->SetActive(shown.closable);
    if (closeLabel) closeLabel->text = shown.complete || !shown.rewarded ? "CLOSE" : "SKIP (NO REWARD)";
}

void NetworkAdOverlay::Hide() {
    adId_.clear();
    if (!visible_) return;
    visible_ = false;
    // Reset so that the next ad is compared with a blank and not with this one.
    last_ = {};
    if (screen) screen->SetActive(false);
    ui::EventSystem::CoverGame(false);
}

void NetworkAdOverlay::OnDestroy() { Hide(); }

void NetworkAdOverlay::Close() {
    // Empty while nothing shows or a video does, and neither can be closed from here.
    if (adId_.empty()) return;
    if (const auto ads = SimulatedAds()) ads->Close(adId_);
}

}  // namespace scenes
