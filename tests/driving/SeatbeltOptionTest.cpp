#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "driving/SeatbeltOption.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/vehicle/VehicleCamera.h"
#include "support/GameTest.h"

namespace {

class SeatbeltOptionTest : public GameTest {
protected:
    engine::GameObject* panel = Make("SeatBeltUI");
    SeatbeltOption* belt = nullptr;

    void SetUp() override {
        engine::GameObject* go = Make("Seatbelt");
        go->transform()->SetPosition({1, 2, 3});
        belt = go->AddComponent<SeatbeltOption>();
        belt->seatBeltUI = panel;
        belt->beltAlertBeep = audio::AudioClip::Create("beltBeep", 2205, 1, 44100);
    }

    // Game times of the beeps heard so far.
    static std::vector<float> BeepTimes() {
        std::vector<float> times;
        for (const audio::PlayRecord& r : audio::AudioSystem::Get().log().entries())
            if (r.clip == "beltBeep") times.push_back(r.time);
        return times;
    }
    // Beeps `first` to `last` (exclusive; 0 for all the rest) come as a repeating call started at
    // game time `origin` brings them: the first at once (within the frame), then every `rate` s.
    static void ExpectPace(const std::vector<float>& times, size_t first, size_t last, float origin, float rate) {
        if (last == 0) last = times.size();
        ASSERT_LT(first, last);
        ASSERT_LE(last, times.size());
        EXPECT_GE(times[first], origin - 1e-4f);
        EXPECT_LE(times[first], origin + kFrame) << "beep " << first;
        for (size_t i = first + 1; i < last; ++i)
            EXPECT_NEAR(times[i], origin + rate * static_cast<float>(i - first), 1e-3f) << "beep " << i;
    }
    static constexpr float kFrame = 1.0f / 60.0f + 1e-4f;
};

TEST_F(SeatbeltOptionTest, StartsHiddenAndSilentUntilTheBeltComesOff) {
    RunFrames(1);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(belt->isFasten);
    RunFor(3);
    EXPECT_TRUE(BeepTimes().empty());

    belt->RemoveSeatBelt();
    EXPECT_TRUE(panel->activeSelf());
    RunFrames(1);
    EXPECT_EQ(BeepTimes().size(), 1u);  // the first beep comes at once
}

TEST_F(SeatbeltOptionTest, ElevenBeepsHalfASecondApartThenEveryQuarterSecond) {
    RunFrames(1);
    const float removedAt = engine::Time::time();
    belt->RemoveSeatBelt();
    RunFor(8);
    const std::vector<float> times = BeepTimes();
    ASSERT_GE(times.size(), 20u);
    ExpectPace(times, 0, 11, removedAt, 0.5f);
    // The eleventh beep turns the alarm urgent: the quarter-second pace starts from it at once.
    ExpectPace(times, 11, 0, times[10], 0.25f);
    EXPECT_TRUE(belt->isHighAlert);
    EXPECT_FLOAT_EQ(belt->BeepDelay, 0.25f);
    EXPECT_EQ(belt->count, static_cast<int>(times.size()));
}

TEST_F(SeatbeltOptionTest, FasteningStopsTheAlarmAndALaterAlarmKeepsTheUrgentPace) {
    RunFrames(1);
    belt->RemoveSeatBelt();
    RunFor(2.1);
    belt->FastenBelt();
    EXPECT_TRUE(belt->isFasten);
    EXPECT_FALSE(panel->activeSelf());
    ASSERT_EQ(BeepTimes().size(), 5u);
    RunFor(3);
    EXPECT_EQ(BeepTimes().size(), 5u);

    // The count goes on from where the first alarm left it: six more calm beeps, then urgent.
    const float secondAt = engine::Time::time();
    belt->RemoveSeatBelt();
    RunFor(4);
    belt->FastenBelt();
    const std::vector<float> times = BeepTimes();
    ASSERT_GE(times.size(), 15u);
    ExpectPace(times, 5, 11, secondAt, 0.5f);
    ExpectPace(times, 11, 0, times[10], 0.25f);
    RunFor(2);
    EXPECT_EQ(BeepTimes().size(), times.size());

    // Urgent once, urgent for the rest of the run.
    const float thirdAt = engine::Time::time();
    belt->RemoveSeatBelt();
    RunFor(1.1);
    const std::vector<float> third = BeepTimes();
    EXPECT_EQ(third.size(), times.size() + 5);
    ExpectPace(third, times.size(), 0, thirdAt, 0.25f);
}

TEST_F(SeatbeltOptionTest, TheBeepSoundsAtTheDrivingCameraOrElseAtTheBelt) {
    RunFrames(1);
    belt->RemoveSeatBelt();
    RunFrames(1);
    ASSERT_NE(audio::AudioSystem::Get().log().Last(), nullptr);
    EXPECT_EQ(audio::AudioSystem::Get().log().Last()->position, (engine::Vector3{1, 2, 3}));
    belt->FastenBelt();

    engine::GameObject* eye = Make("Camera");
    eye->transform()->SetPosition({-4, 5, 6});
    eye->AddComponent<vehicle::VehicleCamera>();
    auto* withCamera = Make("Seatbelt2")->AddComponent<SeatbeltOption>();
    withCamera->beltAlertBeep = belt->beltAlertBeep;
    RunFrames(1);
    EXPECT_TRUE(withCamera->_Camera);
    withCamera->RemoveSeatBelt();
    RunFrames(1);
    EXPECT_EQ(audio::AudioSystem::Get().log().Last()->position, (engine::Vector3{-4, 5, 6}));
}

}  // namespace
