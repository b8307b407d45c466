#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/rewardvideo/Network.h"
#include "platform/rewardvideo/NetworkBehaviour.h"
#include "platform/rng/Streams.h"
#include "platform/timing/Clock.h"
#include "platform/timing/RunClock.h"
#include "platform/timing/TimedQueue.h"

namespace rewardvideo {

// The rewarded-video network the game talks to when no real one is plugged in. After
// initialising it loads one video at a time, filled at its rate after its latency; a show plays
// for its time and ends skipped or completed; the next load starts when a show ends. Everything
// is reported on a worker thread of its own, as the real SDK does. Time is the given clock's:
// by default the run's (timing::RunClock): the game's clock in a run on a virtual clock.
class SimulatedNetwork final : public Network {
public:
    explicit SimulatedNetwork(NetworkBehaviour behaviour = {},
                              std::shared_ptr<timing::Clock> clock = timing::RunClock::Current(),
                              std::uint64_t seed = rng::Streams::SeedFor("rewarded-video network"));
    // Joins the worker; whatever was still to be reported is dropped.
    ~SimulatedNetwork() override;
    SimulatedNetwork(const SimulatedNetwork&) = delete;
    SimulatedNetwork& operator=(const SimulatedNetwork&) = delete;

    void Initialize(const std::string& gameId, bool testMode) override;
    bool IsInitialized() const override;
    bool IsReady(const std::string& placementId) const override;
    void Show(const std::string& placementId, std::shared_ptr<ShowListener> listener) override;

    std::string GameId() const;
    // Seconds until the video on screen ends (a front end draws it meanwhile); empty when none
    // is playing. No allocation, so it may be asked every frame.
    std::optional<double> ShowingSecondsLeft() const;
    std::thread::id WorkerThreadId() const { return queue_.WorkerId(); }
    // Returns once nothing due by now is left to run (tests that move a manual clock).
    void WaitUntilIdle() { queue_.WaitUntilIdle(); }

private:
    void At(double due, std::function<void()> task);  // with mutex_ held
    void LoadLocked(double delay);
    void Answer();
    void Finish(std::string placementId, std::shared_ptr<ShowListener> listener, bool skipped);

    NetworkBehaviour behaviour_;
    std::shared_ptr<timing::Clock> clock_;
    mutable std::mutex mutex_;
    rng::Generator random_;  // with mutex_ held
    std::string gameId_;
    bool initialized_ = false;
    bool ready_ = false;
    bool loading_ = false;
    bool showing_ = false;
    double showEndsAt_ = 0;
    timing::TimedQueue queue_;  // last: its worker stops before the state above goes
};

}  // namespace rewardvideo
