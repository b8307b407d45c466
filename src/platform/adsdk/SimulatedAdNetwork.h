#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/adsdk/AdNetwork.h"
#include "platform/adsdk/AdNetworkConfig.h"
#include "platform/rng/Streams.h"
#include "platform/timing/Clock.h"
#include "platform/timing/RunClock.h"
#include "platform/timing/TimedQueue.h"

namespace adsdk {

// The ad network the game talks to when no real one is plugged in: each unit fills its loads
// at its configured rate after its configured latency, and reports everything on a worker
// thread of its own, as a real SDK does. A shown ad stays up until it is closed: by Close
// (a front end, when the player taps close) or, with autoClose, by itself once it has played
// for its present time. Time is measured on the given clock (by default the run's).
class SimulatedAdNetwork final : public AdNetwork {
public:
    explicit SimulatedAdNetwork(AdNetworkConfig config = {},
                                std::shared_ptr<timing::Clock> clock = timing::RunClock::Current(),
                                std::uint64_t seed = rng::Streams::SeedFor("ad network"));
    // Joins the worker; whatever was still to be reported is dropped.
    ~SimulatedAdNetwork() override;

    void Load(const LoadRequest& request, std::shared_ptr<AdListener> listener) override;
    void Show(const std::string& adId) override;
    void Release(const std::string& adId) override;

    void SetBehaviour(const std::string& adUnitId, const AdUnitBehaviour& behaviour);
    void SetDefaultBehaviour(const AdUnitBehaviour& behaviour);
    void SetAutoClose(bool autoClose);

    // The player tapped a banner: its ad opens, and closes like a shown ad. False when the ad
    // is not a banner this network filled or is open already.
    bool Click(const std::string& adId);
    // The player closed a presented ad (a rewarded one closed before it is complete grants
    // nothing). False when the ad is not presented.
    bool Close(const std::string& adId);
    std::vector<std::string> PresentedAds() const;

    // What a front end draws for a full-screen ad on screen: how long it has played and whether
    // it is complete (a rewarded one has then earned its reward).
    struct Presentation {
        std::string adId;
        AdFormat format = AdFormat::Interstitial;
        double secondsLeft = 0;  // until it is complete
        bool complete = false;
    };
    // Cheap enough for every frame: no allocation (`out` keeps its id's storage from one call
    // to the next). False, leaving `out` alone, when no full-screen ad is on screen.
    bool FullScreenPresentation(Presentation& out) const;

    // For tests: returns once everything due by now on the clock has been reported.
    void WaitUntilIdle() { queue_.WaitUntilIdle(); }
    std::thread::id WorkerThreadId() const { return queue_.WorkerId(); }

private:
    struct Ad {
        std::shared_ptr<AdListener> listener;
        AdFormat format = AdFormat::Banner;
        AdUnitBehaviour behaviour;
        double loadedAt = 0;
        double presentedAt = 0;
        bool shown = false;
        bool presenting = false;
        bool complete = false;
        int presentation = 0;  // tells a late "play finished" task from the current showing
    };

    void Deliver(const std::shared_ptr<AdListener>& listener, const LoadRequest& request,
                 const AdUnitBehaviour& behaviour, bool filled, double at);
    void StartPresenting(const std::string& adId, double at);
    void FinishPlaying(const std::string& adId, int presentation);
    void Dismiss(const std::string& adId, int presentation);
    static bool PresentedFullScreen(const Ad& ad);
    bool FullScreenPresentingLocked() const;

    std::shared_ptr<timing::Clock> clock_;
    mutable std::mutex mutex_;
    AdNetworkConfig config_;
    rng::Generator random_;
    std::map<std::string, Ad> ads_;
    std::uint64_t lastAd_ = 0;
    timing::TimedQueue queue_;  // last: its worker stops before the state above goes
};

}  // namespace adsdk
