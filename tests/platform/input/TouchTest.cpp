/*
 * Plays simulated fingers into the input system and checks what a game would read from Input on
 * each frame. A test queues events on sim, runs frames, and then looks at touchCount and GetTouch;
 * queued events show up only once a frame has run. Several events for one finger may wait in one
 * frame, and the tests pin down how they are spread over the frames that follow.
 */
#include <gtest/gtest.h>

#include <vector>

#include "InputTestSupport.h"
#include "platform/engine/Debug.h"

using input::Input;
using input::TouchPhase;

namespace {

class TouchTest : public InputTest {
protected:
    // Finger 0's phase each frame, and whether it is there at all.
    std::vector<TouchPhase> PhasesOver(int frames) {
        std::vector<TouchPhase> out;
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            // A frame without a touch adds nothing, so the result can be shorter than the number
            // of frames run.
            if (Input::touchCount() > 0) out.push_back(Input::GetTouch(0).phase);
        }
        return out;
    }
};

using Phases = std::vector<TouchPhase>;

TEST_F(TouchTest, AFingerGoesThroughItsPhasesOneFrameAtATime) {
    // Finger 3 sits at index 0: GetTouch takes a place in the list, while fingerId keeps the
    // device's own number.
    sim.BeginTouch(3, {100, 100});
    RunFrames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    input::Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, 3);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_EQ(t.position, (engine::Vector2{100, 100}));
    EXPECT_EQ(t.deltaPosition, (engine::Vector2{}));

    RunFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    // The delta is measured from the last frame's position: 110 - 100 = 10 and 95 - 100 = -5.
    sim.MoveTouch(3, {110, 95});
    RunFrames(1);
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_EQ(t.deltaPosition, (engine::Vector2{10, -5}));

    RunFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (engine::Vector2{}));

    // The lift brings a position of its own, so the Ended frame still reports the last stretch,
    // 120 - 110 = 10.
    sim.EndTouch(3, {120, 95});
    RunFrames(1);
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Ended);
    EXPECT_EQ(t.deltaPosition, (engine::Vector2{10, 0}));
    RunFrames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(TouchTest, AQuickTapWithinOneFrameStillShowsEveryPhase) {
    sim.BeginTouch(0, {50, 50});
    // Press, move and lift all wait in the same frame. Began and Ended take a frame each, the move
    // gets no phase of its own, and the third frame is empty.
    sim.MoveTouch(0, {60, 50});
    sim.EndTouch(0);
    EXPECT_EQ(PhasesOver(3), (Phases{TouchPhase::Began, TouchPhase::Ended}));
}

TEST_F(TouchTest, AFingerThatLiftsAndComesBackInOneFrameMakesTwoTouches) {
    sim.BeginTouch(0, {50, 50});
    RunFrames(1);
    sim.EndTouch(0);
    // The same finger number is pressed again before its lift has been shown, so the new touch has
    // to wait one frame behind the old one's Ended.
    sim.BeginTouch(0, {80, 80});
    EXPECT_EQ(PhasesOver(3), (Phases{TouchPhase::Ended, TouchPhase::Began, TouchPhase::Stationary}));
    EXPECT_EQ(Input::GetTouch(0).position, (engine::Vector2{80, 80}));
}

TEST_F(TouchTest, ACanceledTouchShowsCanceledForOneFrame) {
    sim.BeginTouch(0, {50, 50});
    RunFrames(1);
    sim.CancelTouch(0);
    EXPECT_EQ(PhasesOver(2), (Phases{TouchPhase::Canceled}));
}

TEST_F(TouchTest, FingersAreListedInTheOrderTheyWentDown) {
    sim.BeginTouch(7, {10, 10});
    RunFrames(1);
    sim.BeginTouch(2, {20, 20});
    // Finger 7 moves after finger 2 lands and has the higher number, yet keeps index 0 because it
    // went down first.
    sim.MoveTouch(7, {15, 10});
    RunFrames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);

    sim.EndTouch(7);
    // The first frame shows finger 7 as Ended, the second drops it, and finger 2 moves up to index
    // 0.
    RunFrames(2);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
}

TEST_F(TouchTest, WithMultiTouchOffASecondFingerIsIgnored) {
    EXPECT_TRUE(Input::multiTouchEnabled());
    Input::SetMultiTouchEnabled(false);
    sim.BeginTouch(0, {10, 10});
    sim.BeginTouch(1, {20, 20});
    RunFrames(1);
    // Later events of the ignored finger must not disturb finger 0 either.
    sim.MoveTouch(1, {30, 30});
    sim.EndTouch(1);
    RunFrames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
}

TEST_F(TouchTest, QuickTapsAtOnePlaceCountUp) {
    auto tap = [&](engine::Vector2 at) {
        sim.BeginTouch(0, at);
        RunFrames(1);
        int count = Input::GetTouch(0).tapCount;
        sim.EndTouch(0);
        // One frame shows the lift and one clears the list, so the next tap is at index 0 again.
        RunFrames(2);
        return count;
    };
    EXPECT_EQ(tap({100, 100}), 1);
    EXPECT_EQ(tap({105, 102}), 2);
    EXPECT_EQ(tap({104, 100}), 3);
    EXPECT_EQ(tap({400, 100}), 1);  // somewhere else
    // The place is the same as for the tap before, so only the pause can bring the count back to
    // 1.
    RunFor(1.0);
    EXPECT_EQ(tap({400, 100}), 1);  // too late
}

TEST_F(TouchTest, EventsForFingersThatAreNotDownChangeNothing) {
    sim.MoveTouch(4, {1, 1});
    sim.EndTouch(5);
    RunFrames(1);
    EXPECT_EQ(Input::touchCount(), 0);

    engine::LogCapture logs;
    EXPECT_EQ(Input::GetTouch(0).fingerId, -1);
    EXPECT_TRUE(logs.Contains("no touch at index 0"));
}

}  // namespace
