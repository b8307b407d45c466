/*
 * Checks when a background job counts as done and on which thread its log lines come out. With a
 * lockstep clock installed, a job's work runs at once on another thread, but its end shows only
 * when the game clock reaches the due time. The fixture installs a ManualClock in RunClock, and
 * Frame() moves it and then runs an engine frame, so tests poll isDone() between frames. The last
 * test uses no fixture and so runs on real time.
 */
#include "platform/timing/Handoff.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/timing/BackgroundJob.h"
#include "platform/timing/ManualClock.h"
#include "platform/timing/RunClock.h"
#include "support/EngineTest.h"

namespace {

using namespace std::chrono_literals;

// A game on the virtual clock whose services keep a lockstep game clock, moved before each
// frame as the game loop does.
class HandoffTest : public EngineTest {
protected:
    // Initialised before the constructor body runs, so there is a clock to install.
    std::shared_ptr<timing::ManualClock> clock = std::make_shared<timing::ManualClock>();

    HandoffTest() { timing::RunClock::Install(clock); }
    // RunClock outlives the test, so the clock is taken out again; the real-time test below relies
    // on finding none installed.
    ~HandoffTest() override { timing::RunClock::Install(nullptr); }

    void Frame() {
        // The clock is moved to the time of the frame already run, so it trails engine time by a
        // frame once RunFrames returns.
        clock->AdvanceTo(engine::Time::timeAsDouble());
        RunFrames(1);
    }
    void RunUntilDone(const std::shared_ptr<timing::BackgroundJob>& job) {
        // The cap of 600 frames turns a job that never ends into a failed expectation instead of a
        // hang.
        for (int frames = 0; !job->isDone() && frames < 600; ++frames) Frame();
    }
};

TEST_F(HandoffTest, InLockstepWorkIsSeenDoneAtItsDueTimeHoweverFastOrSlowItIs) {
    const double start = engine::Time::timeAsDouble();
    const auto quick = timing::BackgroundJob::Start([] {}, 0.5);
    // Far slower than half a second of game time at the speed the frames run here.
    const auto slow = timing::BackgroundJob::Start([] { std::this_thread::sleep_for(300ms); }, 0.5);
    while (!quick->isDone() && engine::Time::timeAsDouble() < start + 5.0) {
        EXPECT_FALSE(slow->isDone());
        Frame();
    }
    // The slow work sleeps for longer in real time than the frames take to get here, so the
    // clock's move had to wait for it.
    EXPECT_TRUE(slow->isDone()) << "seen done on the same frame";
    EXPECT_GE(engine::Time::timeAsDouble(), start + 0.5);
    // The slack covers the frame by which the clock trails the engine, plus one for rounding when
    // the due time falls on a frame's edge.
    EXPECT_LT(engine::Time::timeAsDouble(), start + 0.5 + 2.5 / 60.0);
    EXPECT_TRUE(quick->error().empty());
}

TEST_F(HandoffTest, InLockstepWhatTheWorkLogsIsLoggedOnTheMainLoopAsItIsHandedOn) {
    std::thread::id loggedOn;
    // Starts as true so that the check below also fails if the line never reaches the sink.
    bool doneWhenLogged = true;
    std::shared_ptr<timing::BackgroundJob> job;
    const int sink = engine::Debug::AddSink([&](engine::LogType, std::string_view line) {
        if (line != "read 3 records") return;
        loggedOn = std::this_thread::get_id();
        // The pointer is still null until Start returns, so it is tested first.
        doneWhenLogged = job && job->isDone();
    });
    job = timing::BackgroundJob::Start([] { engine::Debug::Log("read 3 records"); }, 0.1);
    // Gives the worker time to finish, so an empty thread id afterwards means the line was held
    // back.
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(loggedOn, std::thread::id()) << "nothing is logged before the work is handed on";
    RunUntilDone(job);
    EXPECT_EQ(loggedOn, std::this_thread::get_id());
    EXPECT_FALSE(doneWhenLogged) << "the lines come first, then the job is done";
    // The sink captures locals by reference and must go before they do.
    engine::Debug::RemoveSink(sink);
}

TEST_F(HandoffTest, AFailingWorkEndsTheJobWithItsReasonAndAJobThatGoesHandsNothingOn) {
    const auto failing = timing::BackgroundJob::Start([] { throw std::runtime_error("the feed is cut short"); }, 0.1);
    RunUntilDone(failing);
    EXPECT_EQ(failing->error(), "the feed is cut short");

    std::atomic<bool> ran{false};
    auto dropped = timing::BackgroundJob::Start([&] { ran = true; }, 0.1);
    dropped.reset();  // waits for the work, then nothing reaches it
    EXPECT_TRUE(ran);
    // Twenty frames carry the clock past the due time of 0.1, where a handoff still aimed at the
    // dropped job would happen.
    for (int i = 0; i < 20; ++i) Frame();
}

TEST(HandoffOnRealTimeTest, WithoutLockstepTheJobIsDoneAsSoonAsItsWorkIsWithoutAFrame) {
    std::thread::id workedOn;
    // The due time of a minute lies far beyond the 10 second deadline, so the job can only pass if
    // that time is ignored without lockstep.
    const auto job = timing::BackgroundJob::Start([&] { workedOn = std::this_thread::get_id(); }, 60.0);
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!job->isDone() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(job->isDone());
    EXPECT_NE(workedOn, std::this_thread::get_id());
}

}  // namespace
