/*
 * Exercises routines and timed calls on components by advancing the game clock and then reading
 * what the components recorded. Waiter's routines append to marks or count their resumptions in
 * steps, and Ticker counts plain method calls. A test starts or schedules something, runs frames
 * or seconds, and compares the counts. Starting a routine runs it up to its first wait inside the
 * call, so a count is already 1 before a frame has passed. The engine's own totals show whether
 * ended work has really left its lists.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Time.h"
#include "support/EngineTest.h"

using engine::Component;
using engine::Routine;
using engine::Time;

namespace {

class Waiter : public Component {
public:
    // Holds game times, but Parent stores its time negated and Nested stores its depth, so an
    // entry also tells which routine wrote it.
    std::vector<float> marks;
    int steps = 0;

    Routine Seconds(float s) {
        marks.push_back(Time::time());
        co_await engine::WaitForSeconds(s);
        marks.push_back(Time::time());
    }
    // Has no end of its own: it runs until it is stopped or its component is deactivated or
    // destroyed. After n frames steps has grown by n + 1, because the first increment comes before
    // the first wait.
    Routine Frames() {
        for (;;) {
            ++steps;
            co_await engine::NextFrame();
        }
    }
    Routine StopsItself() {
        ++steps;
        co_await engine::NextFrame();
        StopAllRoutines();
        ++steps;  // still runs: stopping takes effect when the routine next waits
        co_await engine::NextFrame();
        ++steps;
    }
    Routine Child() {
        co_await engine::WaitForSeconds(0.5f);
        marks.push_back(Time::time());
    }
    Routine Parent() {
        co_await Child();
        // The minus sign tells this mark from the child's: a positive entry followed by a negative
        // one proves that the child ended first.
        marks.push_back(-Time::time());
    }
    // Awaits itself `depth` levels deep; the innermost counts frames.
    Routine Nested(int depth) {
        // Nested(2) awaits Nested(1), which awaits Nested(0), which awaits Frames: four live
        // routines for one start. Frames never returns, so the mark at the end would appear only
        // if stopping wrongly resumed an awaiting routine.
        if (depth == 0) {
            co_await Frames();
        } else {
            co_await Nested(depth - 1);
        }
        marks.push_back(static_cast<float>(depth));
    }
    Routine Throws() {
        // Puts the throw into a later frame, so the error arises while the engine resumes routines
        // and not inside StartRoutine.
        co_await engine::NextFrame();
        throw std::runtime_error("boom");
    }
};

class Ticker : public Component {
public:
    int ticks = 0;
    int once = 0;
    void Tick() { ++ticks; }
    void Once() { ++once; }
};

class RoutineTest : public EngineTest {
protected:
    // Initialised after the EngineTest base, which supplies Make(). Each test gets a fresh
    // fixture, so marks and steps start out empty.
    Waiter* waiter = Make()->AddComponent<Waiter>();
};

TEST_F(RoutineTest, RunsSynchronouslyToItsFirstWaitThenResumesOnceTheGameTimeHasPassed) {
    waiter->StartRoutine(waiter->Seconds(0.2f));
    ASSERT_EQ(waiter->marks.size(), 1u);
    RunFor(0.19);
    EXPECT_EQ(waiter->marks.size(), 1u);
    RunFor(0.02);
    ASSERT_EQ(waiter->marks.size(), 2u);
    // A routine can resume only on a frame, so the measured wait may miss 0.2 by a fraction of
    // one; the tolerance is a sixtieth of a second.
    EXPECT_NEAR(waiter->marks[1] - waiter->marks[0], 0.2f, 1.0f / 60.0f);
}

TEST_F(RoutineTest, WaitsUseScaledTime) {
    Time::SetTimeScale(0.5f);
    waiter->StartRoutine(waiter->Seconds(1.0f));
    // At half speed, 1.9 seconds of running give 0.95 of game time, short of the wait. The further
    // 0.15 makes 2.05, or 1.025 of game time, which is past it.
    RunFor(1.9);
    EXPECT_EQ(waiter->marks.size(), 1u);
    RunFor(0.15);
    EXPECT_EQ(waiter->marks.size(), 2u);
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrameAndStopRoutineEndsIt) {
    auto handle = waiter->StartRoutine(waiter->Frames());
    EXPECT_EQ(waiter->steps, 1);
    RunFrames(3);
    EXPECT_EQ(waiter->steps, 4);
    waiter->StopRoutine(handle);
    RunFrames(3);
    EXPECT_EQ(waiter->steps, 4);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesAndStartingOnAnInactiveObjectIsRefused) {
    waiter->StartRoutine(waiter->Frames());
    waiter->gameObject()->SetActive(false);
    RunFrames(2);
    waiter->gameObject()->SetActive(true);
    RunFrames(2);
    // Only the step taken at the start counts. Activating the object again does not bring back a
    // routine that deactivation stopped.
    EXPECT_EQ(waiter->steps, 1);

    waiter->gameObject()->SetActive(false);
    engine::LogCapture log;
    // A refused start gives a handle that tests false, and the reason goes to the log, which is
    // why the capture is set up first.
    EXPECT_FALSE(waiter->StartRoutine(waiter->Frames()));
    EXPECT_TRUE(log.Contains("inactive"));
}

TEST_F(RoutineTest, ARoutineMayStopItselfAndDiesWithItsComponent) {
    waiter->StartRoutine(waiter->StopsItself());
    RunFrames(3);
    // One step before the first wait and one after StopAllRoutines; the third lies behind the wait
    // at which the stop takes hold.
    EXPECT_EQ(waiter->steps, 2);

    auto* other = Make()->AddComponent<Waiter>();
    other->StartRoutine(other->Frames());
    engine::Object::DestroyImmediate(other->gameObject());
    RunFrames(2);
    // The count covers the whole engine, so zero means that both the routine that stopped itself
    // and the one on the destroyed object are gone.
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

TEST_F(RoutineTest, AwaitingAChildRoutineResumesWhenTheChildEnds) {
    waiter->StartRoutine(waiter->Parent());
    // The child waits 0.5 seconds: at 0.45 nothing is marked, and by 0.55 both the child and its
    // parent have finished.
    RunFor(0.45);
    EXPECT_TRUE(waiter->marks.empty());
    RunFor(0.1);
    ASSERT_EQ(waiter->marks.size(), 2u);
    EXPECT_GT(waiter->marks[0], 0.0f);
    EXPECT_LT(waiter->marks[1], 0.0f);
}

TEST_F(RoutineTest, StoppingARoutineStopsTheRoutinesItAwaitsAtEveryDepth) {
    auto handle = waiter->StartRoutine(waiter->Nested(2));
    RunFrames(3);
    EXPECT_EQ(waiter->steps, 4);
    EXPECT_EQ(engine.Routines().Count(), 4u);  // three levels of Nested and the Frames loop
    waiter->StopRoutine(handle);
    // The whole chain leaves the count within the call, before another frame runs.
    EXPECT_EQ(engine.Routines().Count(), 0u);
    RunFrames(3);
    EXPECT_EQ(waiter->steps, 4);
    EXPECT_TRUE(waiter->marks.empty());

    // Routines of the same component that nothing awaits carry on.
    auto* other = Make()->AddComponent<Waiter>();
    auto outer = other->StartRoutine(other->Nested(1));
    other->StartRoutine(other->Frames());
    other->StopRoutine(outer);
    RunFrames(2);
    EXPECT_EQ(other->steps, 4);  // two loops started, then only the free one, for two frames
}

TEST_F(RoutineTest, AnErrorInARoutineIsLoggedAndEndsOnlyThatRoutine) {
    engine::LogCapture log;
    waiter->StartRoutine(waiter->Throws());
    // Shares its component with the failing routine. It still reaches 3, one step at the start and
    // one in each of two frames, so the error did not take it along.
    waiter->StartRoutine(waiter->Frames());
    RunFrames(2);
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_EQ(waiter->steps, 3);
}

TEST_F(RoutineTest, WaitUntilIsCheckedEachFrame) {
    bool open = false;
    int after = 0;
    struct Gate : Component {
        // Parameters are copied into the coroutine's frame, so both pointers survive the wait. The
        // variables they point to must live until the routine ends, which here is before the test
        // returns.
        Routine Run(bool* open, int* after) {
            co_await engine::WaitUntil([open] { return *open; });
            ++*after;
        }
    };
    auto* gate = Make()->AddComponent<Gate>();
    gate->StartRoutine(gate->Run(&open, &after));
    RunFrames(3);
    EXPECT_EQ(after, 0);
    open = true;
    RunFrames(1);
    EXPECT_EQ(after, 1);
}

class TimedCallTest : public EngineTest {
protected:
    Ticker* ticker = Make()->AddComponent<Ticker>();
};

TEST_F(TimedCallTest, RepeatingCallRunsAtOnceThenEveryPeriod) {
    ticker->InvokeRepeating(&Ticker::Tick, 0.0f, 0.5f);
    RunFrames(1);
    EXPECT_EQ(ticker->ticks, 1);
    RunFor(2.0);
    EXPECT_EQ(ticker->ticks, 5);  // 0, 0.5, 1.0, 1.5 and 2.0
    EXPECT_TRUE(ticker->IsInvoking(&Ticker::Tick));
    ticker->CancelInvoke(&Ticker::Tick);
    // Two periods long, so a call that had survived the cancel would raise the count from 5 to 7.
    RunFor(1.0);
    EXPECT_EQ(ticker->ticks, 5);
    EXPECT_FALSE(ticker->IsInvoking(&Ticker::Tick));
}

TEST_F(TimedCallTest, SchedulingTwiceGivesTwoCallsAndCancelByNameLeavesOthers) {
    ticker->Invoke(&Ticker::Once, 1.0f);
    ticker->Invoke(&Ticker::Once, 1.0f);
    ticker->Invoke(&Ticker::Tick, 1.0f);
    RunFor(0.99);
    EXPECT_EQ(ticker->once, 0);
    RunFor(0.05);
    EXPECT_EQ(ticker->once, 2);

    ticker->Invoke(&Ticker::Once, 1.0f);
    ticker->Invoke(&Ticker::Tick, 1.0f);
    ticker->CancelInvoke(&Ticker::Once);
    RunFor(1.1);
    // Both calls were due at the same moment. Cancelling Once leaves its count at 2, while Tick
    // goes from 1 to 2.
    EXPECT_EQ(ticker->once, 2);
    EXPECT_EQ(ticker->ticks, 2);
}

// A call that schedules many more grows the list under its own feet: it must still repeat,
// and what it scheduled runs from the next frame on.
TEST_F(TimedCallTest, ACallThatSchedulesManyMoreKeepsRepeating) {
    struct Spawner : Component {
        Ticker* ticker = nullptr;
        int spawns = 0;
        void Spawn() {
            ++spawns;
            for (int i = 0; i < 100; ++i) ticker->Invoke(&Ticker::Once, 0.0f);
        }
    };
    auto* spawner = Make()->AddComponent<Spawner>();
    spawner->ticker = ticker;
    spawner->InvokeRepeating(&Spawner::Spawn, 0.0f, 0.5f);
    RunFrames(1);
    EXPECT_EQ(spawner->spawns, 1);
    EXPECT_EQ(ticker->once, 0);
    RunFrames(1);
    EXPECT_EQ(ticker->once, 100);
    // Two more periods bring two more spawns, so 3 x 100 = 300 calls. The two frames already run
    // leave room for the last hundred, which follow their spawn by a frame.
    RunFor(1.0);
    EXPECT_EQ(spawner->spawns, 3);
    EXPECT_EQ(ticker->once, 300);
}

TEST_F(TimedCallTest, TimedCallsKeepRunningWhileDeactivatedButDieWithTheComponent) {
    ticker->InvokeRepeating(&Ticker::Tick, 0.0f, 1.0f);
    ticker->gameObject()->SetActive(false);
    RunFor(2.05);
    // The calls at 0, 1 and 2 seconds all ran on an inactive object, whereas deactivation ends
    // routines.
    EXPECT_EQ(ticker->ticks, 3);
    engine::Object::DestroyImmediate(ticker->gameObject());
    RunFor(2.0);
    EXPECT_EQ(engine.Invokes().Count(), 0u);
}

}  // namespace
