/*
 * Checks the order, timing and waking of a queue that runs tasks on a worker thread when a clock
 * reaches their due times. On a lockstep ManualClock, Advance returns after the due tasks have
 * run, so results can be read straight after it. On a free ManualClock or a SteadyClock the worker
 * runs on its own, and the tests wait with WaitUntilIdle or poll up to a deadline. Tasks record a
 * number through Note, and Ran reads the record back in the order of running.
 */
#include "platform/timing/TimedQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/timing/ManualClock.h"
#include "platform/timing/SteadyClock.h"

namespace {

using namespace std::chrono_literals;

class TimedQueueTest : public ::testing::Test {
protected:
    std::shared_ptr<timing::ManualClock> clock = std::make_shared<timing::ManualClock>();
    // Guards `ran`, which the worker writes while the test thread reads it. Each queue is a local
    // of its test, so it is gone before these members are.
    std::mutex mutex;
    std::vector<int> ran;

    std::function<void()> Note(int what) {
        return [this, what] {
            std::lock_guard lock(mutex);
            ran.push_back(what);
        };
    }
    std::vector<int> Ran() {
        std::lock_guard lock(mutex);
        // Returns a copy made under the lock, so the caller can compare it while the worker goes
        // on.
        return ran;
    }
};

TEST_F(TimedQueueTest, AGameOfFramesWakesTheWorkerOnlyWhenATaskFallsDue) {
    timing::TimedQueue queue(clock, "Test");
    queue.Post(10.0, Note(1));
    queue.Post(20.0, Note(2));
    // Twenty game seconds at 60 frames a second: 1200 moves of the clock, two of them make a
    // task due. Every move used to wake the worker.
    for (int frame = 0; frame < 1200; ++frame) clock->Advance(1.0 / 60.0);
    EXPECT_EQ(Ran(), (std::vector<int>{1, 2}));
    // Zero means that the other 1198 moves left the worker asleep.
    EXPECT_EQ(queue.IdleWakes(), 0u);
}

TEST_F(TimedQueueTest, InLockstepAMoveReturnsOnceEverythingThenDueHasRunInOrder) {
    timing::TimedQueue queue(clock, "Test");
    queue.Post(2.0, Note(3));
    queue.Post(1.0, Note(1));
    queue.Post(1.0, Note(2));  // due with the one before: after it
    queue.Post(5.0, Note(4));
    clock->Advance(0.5);
    EXPECT_TRUE(Ran().empty());
    // The clock now stands at exactly 2.0, and a task due at that very time counts as due. Order
    // follows the due time first and the order of posting second, so 3 comes last although it was
    // posted first.
    clock->Advance(1.5);
    EXPECT_EQ(Ran(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(queue.PendingCount(), 1u);
}

TEST_F(TimedQueueTest, InLockstepATaskDueAlreadyWaitsForTheNextMoveAndATaskPostedByATaskRunsInIt) {
    timing::TimedQueue queue(clock, "Test");
    clock->Advance(1.0);
    queue.Post(clock->Now(), [&] {
        Note(1)();
        // This task is due the moment it is posted, so the move that is under way runs it too
        // before it returns.
        queue.Post(clock->Now(), Note(2));
    });
    std::this_thread::sleep_for(20ms);  // a worker woken by the post would have run it by now
    EXPECT_TRUE(Ran().empty()) << "a lockstep queue runs its tasks only when the clock is moved";
    clock->Advance(1.0 / 60.0);
    EXPECT_EQ(Ran(), (std::vector<int>{1, 2}));
}

TEST_F(TimedQueueTest, WaitUntilIdleRunsWhatIsDueWithoutAMove) {
    timing::TimedQueue queue(clock, "Test");
    queue.Post(0.0, Note(1));
    queue.WaitUntilIdle();
    EXPECT_EQ(Ran(), (std::vector<int>{1}));
}

TEST_F(TimedQueueTest, WithoutLockstepAMoveOnlyWakesTheWorkerAndDoesNotWaitForIt) {
    // Passing false switches lockstep off.
    auto free = std::make_shared<timing::ManualClock>(false);
    timing::TimedQueue queue(free, "Test");
    std::atomic<bool> release{false};
    // The task holds out until `release` is set, which happens only after Advance. If Advance
    // waited for the task, the test would hang there.
    queue.Post(1.0, [&] {
        while (!release) std::this_thread::sleep_for(1ms);
        Note(1)();
    });
    free->Advance(1.0);  // returns although the task is still running
    release = true;
    queue.WaitUntilIdle();
    EXPECT_EQ(Ran(), (std::vector<int>{1}));
    queue.Post(free->Now(), Note(2));  // due at once: the worker is woken for it
    queue.WaitUntilIdle();
    EXPECT_EQ(Ran(), (std::vector<int>{1, 2}));
}

TEST_F(TimedQueueTest, OnRealTimeTheWorkerSleepsUntilTheDueTimeAndAnEarlierTaskCutsItShort) {
    auto real = std::make_shared<timing::SteadyClock>();
    timing::TimedQueue queue(real, "Test");
    // Puts the worker into a long sleep, which the next post has to interrupt.
    queue.Post(real->Now() + 30.0, Note(2));
    const double posted = real->Now();
    std::atomic<double> ranAt{0.0};
    queue.Post(posted + 0.05, [&] {
        ranAt = real->Now();
        Note(1)();
    });
    // Shorter than the 30 seconds of the first task, so a worker that slept on shows up as an
    // empty record.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (Ran().empty() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
    EXPECT_EQ(Ran(), (std::vector<int>{1}));
    EXPECT_GE(ranAt.load(), posted + 0.05);
    EXPECT_LE(queue.IdleWakes(), 1u);  // a wake a nanosecond early, at most
}

TEST_F(TimedQueueTest, StoppingDropsWhatIsLeftAndAFailingTaskDoesNotStopTheOthers) {
    engine::LogCapture log;
    timing::TimedQueue queue(clock, "Test");
    // Due together with the next task but posted before it, so the failure comes first and the
    // worker has to survive it to reach 1.
    queue.Post(1.0, [] { throw std::runtime_error("broken"); });
    queue.Post(1.0, Note(1));
    queue.Post(9.0, Note(2));
    clock->Advance(1.0);
    EXPECT_EQ(Ran(), (std::vector<int>{1}));
    // The message begins with the name given to the queue's constructor.
    EXPECT_EQ(log.Count("Test task failed: broken"), 1);
    queue.Stop();
    // Moves the clock to 11, past the due time of task 2, which Stop has dropped.
    clock->Advance(10.0);
    // Already due when posted, yet a stopped queue neither runs nor keeps it, hence the pending
    // count of 0.
    queue.Post(10.0, Note(3));
    EXPECT_EQ(Ran(), (std::vector<int>{1}));
    EXPECT_EQ(queue.PendingCount(), 0u);
}

}  // namespace
