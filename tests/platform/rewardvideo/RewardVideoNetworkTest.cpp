/*
 * Follows a rewarded video from the simulated network's worker thread to a listener on the main
 * loop. A test installs a network, moves a manual clock so that the worker reports what is due,
 * then calls RunPending to deliver the reports. Advertisement and MainThread hold static state, so
 * the fixture clears it around each test.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "platform/engine/MainThread.h"
#include "platform/rewardvideo/Advertisement.h"
#include "platform/rewardvideo/SimulatedNetwork.h"
#include "platform/timing/ManualClock.h"

using namespace rewardvideo;

namespace {

// A listener that notes what it heard and on which thread.
class Recorder final : public ShowListener {
public:
    struct Heard {
        std::string what;
        // Stored with each call so that a test can prove where the call was delivered.
        std::thread::id thread;
    };
    void OnShowStart(const std::string&) override { Note("start"); }
    void OnShowClick(const std::string&) override { Note("click"); }
    void OnShowFailure(const std::string&, ShowError error, const std::string&) override {
        Note(error == ShowError::NotReady ? "failure: not ready" : "failure");
    }
    void OnShowComplete(const std::string&, ShowCompletionState state) override {
        Note(state == ShowCompletionState::Skipped     ? "skipped"
             : state == ShowCompletionState::Completed ? "completed"
                                                       : "unknown");
    }
    std::vector<Heard> heard;

private:
    // Takes no lock, which is sound only while the calls arrive on the same thread that reads the
    // list.
    void Note(std::string what) { heard.push_back({std::move(what), std::this_thread::get_id()}); }
};

class RewardVideoNetworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::MainThread::Clear();
        // The thread running the test plays the main loop's part.
        engine::MainThread::MarkCurrent();
    }
    void TearDown() override {
        // Advertisement lets go of the network first, so that the reset below drops the fixture's
        // reference too. The queue is cleared last, to remove calls still waiting.
        Advertisement::Install(nullptr);
        network.reset();
        engine::MainThread::Clear();
    }
    void Use(NetworkBehaviour behaviour) {
        network = std::make_shared<SimulatedNetwork>(behaviour, clock, 3);
        Advertisement::Install(network);
    }
    // In lockstep the move returns once the worker has reported everything then due.
    void Time(double seconds) { clock->Advance(seconds); }
    // Rates of 0 and 1 take chance out of the outcome, leaving only the clock to decide what
    // happens.
    static NetworkBehaviour Sure() {
        NetworkBehaviour b;
        b.fillRate = 1;
        b.latencySeconds = 2;
        b.showSeconds = 10;
        b.skipRate = 0;
        b.clickRate = 0;
        return b;
    }

    std::shared_ptr<timing::ManualClock> clock = std::make_shared<timing::ManualClock>();
    std::shared_ptr<SimulatedNetwork> network;
};

TEST_F(RewardVideoNetworkTest, AVideoIsReadyAfterTheLatencyAndPlaysToItsCompletionOnTheMainLoop) {
    Use(Sure());
    EXPECT_FALSE(Advertisement::IsReady()) << "not initialised";
    Advertisement::Initialize("4418310");
    EXPECT_EQ(network->GameId(), "4418310");
    // The latency is 2 seconds: at 1.5 nothing has loaded, at 2.5 the video is there.
    Time(1.5);
    EXPECT_FALSE(Advertisement::IsReady());
    Time(1.0);
    ASSERT_TRUE(Advertisement::IsReady());

    auto recorder = std::make_shared<Recorder>();
    Advertisement::Show("rewardedVideo", recorder);
    EXPECT_FALSE(Advertisement::IsReady()) << "the video is taken";
    Time(0.1);
    EXPECT_TRUE(recorder->heard.empty()) << "nothing before the main loop drains";
    engine::MainThread::RunPending();
    // The start was reported at 0.1, so this passes the end of the 10-second show.
    Time(10);
    engine::MainThread::RunPending();
    ASSERT_EQ(recorder->heard.size(), 2u);
    EXPECT_EQ(recorder->heard[0].what, "start");
    EXPECT_EQ(recorder->heard[1].what, "completed");
    for (const auto& h : recorder->heard) {
        EXPECT_EQ(h.thread, std::this_thread::get_id());
        EXPECT_NE(h.thread, network->WorkerThreadId());
    }
    // Loading the next video takes the 2-second latency again.
    Time(2.5);
    EXPECT_TRUE(Advertisement::IsReady()) << "the next video loads after a show";
}

TEST_F(RewardVideoNetworkTest, ShowingWithoutAVideoFailsAndASkippingPlayerEndsItEarly) {
    NetworkBehaviour skipper = Sure();
    skipper.skipRate = 1;
    Use(skipper);
    Advertisement::Initialize("4418310");
    auto early = std::make_shared<Recorder>();
    // No time has passed since Initialize, so nothing is loaded. Even this failure reaches the
    // listener through the queue, not from inside Show.
    Advertisement::Show("rewardedVideo", early);
    Time(0.1);
    engine::MainThread::RunPending();
    ASSERT_EQ(early->heard.size(), 1u);
    EXPECT_EQ(early->heard[0].what, "failure: not ready");

    // Now 2.6 seconds after Initialize, beyond the latency.
    Time(2.5);
    auto skipped = std::make_shared<Recorder>();
    Advertisement::Show("rewardedVideo", skipped);
    // Half the length of the video, so an ending heard by now can only be a skip.
    Time(5);
    engine::MainThread::RunPending();
    ASSERT_EQ(skipped->heard.size(), 2u);
    EXPECT_EQ(skipped->heard[1].what, "skipped");
}

}  // namespace
