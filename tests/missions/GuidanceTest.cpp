#include <gtest/gtest.h>

#include <utility>

#include <memory>
#include <string>

#include "core/PrefKeys.h"
#include "core/PrefsStore.h"
#include "driving/GameManager.h"
#include "missions/CheckpointManager.h"
#include "missions/DirectionalArrow.h"
#include "missions/Timer.h"
#include "missions/TrafficArows.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Time.h"
#include "platform/legacy/FlashingLight.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "support/GameTest.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

class GuidanceTest : public GameTest {
protected:
    // An arrow over a car at the origin facing +Z (or turned by `heading` degrees).
    DirectionalArrow* Arrow(float heading = 0.0f) {
        GameObject* go = Make("Arrow");
        auto* arrow = go->AddComponent<DirectionalArrow>();
        GameObject* graphic = Make("ArrowGraphic", go->transform());
        // The graphic and the distance label start hidden, so finding them active later proves
        // that following switched them on.
        graphic->SetActive(false);
        arrow->ArrowUIParent = graphic;
        arrow->distanceText = Make("Distance", go->transform())->AddComponent<ui::Text>();
        arrow->distanceText->gameObject()->SetActive(false);
        GameObject* car = Make("Car");
        car->transform()->SetRotation(Quaternion::Euler(0, heading, 0));
        // Set before any frame runs, so the arrow keeps this car and has no need to look one up
        // from the driving scene.
        arrow->PlayerCar = car;
        return arrow;
    }
    GameObject* Target(Vector3 at) {
        GameObject* go = Make("Target");
        go->transform()->SetPosition(at);
        return go;
    }
};

}  // namespace

TEST_F(GuidanceTest, TheArrowTurnsTowardsTheTargetSeenFromTheCar) {
    struct Case {
        float heading;
        Vector3 target;
        Vector3 angles;
    };
    for (Case c :
         {Case{0, {0, 0, 50}, {0, 180, 180}}, Case{0, {50, 0, 0}, {0, 180, 270}}, Case{0, {-50, 0, 0}, {0, 180, 90}},
          Case{0, {0, 0, -50}, {0, 180, 360}}, Case{0, {30, 5, 30}, {0, 180, 225}}, Case{90, {50, 0, 0}, {0, 180, 180}},
          Case{90, {0, 0, 50}, {0, 180, 90}}}) {
        SCOPED_TRACE(testing::Message() << "heading " << c.heading << " target " << c.target);
        DirectionalArrow* arrow = Arrow(c.heading);
        arrow->StartFollow(Target(c.target));
        RunFrames(1);
        EXPECT_LT(Quaternion::Angle(arrow->ArrowUIParent->transform()->localRotation(), Quaternion::Euler(c.angles)),
                  0.05f);
    }
}

TEST_F(GuidanceTest, TheDistanceIsShownInWholeMetresRoundedHalfToEven) {
    struct Case {
        float distance;
        const char* shown;
    };
    for (Case c :
         {Case{125.2f, "125M"}, Case{12.5f, "12M"}, Case{13.5f, "14M"}, Case{0.4f, "0M"}, Case{1999.7f, "2000M"}}) {
        SCOPED_TRACE(c.distance);
        DirectionalArrow* arrow = Arrow();
        arrow->StartFollow(Target({0, 0, c.distance}));
        RunFrames(1);
        EXPECT_EQ(arrow->distanceText->text, c.shown);
    }
}

TEST_F(GuidanceTest, TheArrowShowsOnlyWhileFollowingAndStopsUpdating) {
    DirectionalArrow* arrow = Arrow();
    GameObject* target = Target({0, 0, 10});
    RunFrames(1);
    EXPECT_FALSE(arrow->ArrowUIParent->activeSelf());
    arrow->StartFollow(target);
    RunFrames(1);
    EXPECT_TRUE(arrow->Following);
    EXPECT_TRUE(arrow->ArrowUIParent->activeSelf());
    EXPECT_TRUE(arrow->distanceText->gameObject()->activeSelf());
    EXPECT_EQ(arrow->distanceText->text, "10M");
    // The text is made again only when the shown metres change, and then every time.
    for (const auto& [z, shown] : {std::pair{10.3f, "10M"}, std::pair{25.0f, "25M"}, std::pair{10.0f, "10M"}}) {
        // 10.3 still rounds to 10 and keeps the text, and 25 changes it. Going back to 10 must
        // write it again, which would fail if the remembered value were not updated at 25.
        target->transform()->SetPosition({0, 0, z});
        RunFrames(1);
        EXPECT_EQ(arrow->distanceText->text, shown) << z;
    }
    arrow->StopFollow();
    // The target moves after the stop, so a label still reading 10M rather than 40M shows that
    // updates have ended.
    target->transform()->SetPosition({0, 0, 40});
    RunFrames(1);
    EXPECT_FALSE(arrow->Following);
    EXPECT_FALSE(arrow->ArrowUIParent->activeSelf());
    EXPECT_FALSE(arrow->distanceText->gameObject()->activeSelf());
    EXPECT_EQ(arrow->distanceText->text, "10M");
    // A target that is gone leaves the arrow as it was.
    arrow->StartFollow(target);
    // The target stood at 40 when following began, so 10M below shows that nothing was measured
    // before or after it was destroyed.
    engine::Object::DestroyImmediate(target);
    RunFrames(1);
    EXPECT_EQ(arrow->distanceText->text, "10M");
}

TEST_F(GuidanceTest, WithoutACarSetTheArrowTakesTheChosenCarOfTheDrivingScene) {
    GameObject* cars = Make("Cars");
    for (int i = 0; i < 3; ++i) Make("Car" + std::to_string(i), cars->transform())->SetActive(false);
    auto* game = Make("GameManager")->AddComponent<GameManager>();
    game->SetEnabled(false);  // only its car list is needed here
    game->CarsContainer = cars;
    // The index counts from zero, so 2 picks the third car. All three are inactive, so the choice
    // can only come from the stored number.
    PrefsStore::SetInt(PrefKeys::CURRENT_CAR_KEY, 2);
    auto* arrow = Make("Arrow")->AddComponent<DirectionalArrow>();
    RunFrames(1);
    EXPECT_EQ(arrow->PlayerCar.get(), cars->transform()->GetChild(2)->gameObject());
}

TEST_F(GuidanceTest, TrafficArrowsScrollTheirTextureDownOneStepPerDuration) {
    GameObject* road = Make("RoadArrows");
    auto* renderer = road->AddComponent<render::MeshRenderer>();
    auto shared = std::make_shared<render::Material>(nullptr);
    // A starting offset other than zero shows that scrolling goes on from the material's own
    // offset instead of starting over.
    shared->SetMainTextureOffset({0.0f, 0.25f});
    renderer->SetSharedMaterial(shared);
    auto* arrows = road->AddComponent<TrafficArows>();
    RunFrames(1);
    ASSERT_TRUE(arrows->material);
    EXPECT_NE(arrows->material, shared);  // its own copy: other roads keep still
    // The first step is taken in the very first frame: 0.25 - 0.167 leaves 0.083.
    EXPECT_NEAR(arrows->material->mainTextureOffset().y, 0.25f - 0.167f, 1e-5f);
    EXPECT_EQ(arrows->material->mainTextureOffset().x, 0.0f);
    RunFor(1.0);
    // A second later the offset is 0.25 - 0.334 = -0.084. It runs below zero and is not wrapped
    // back into 0 to 1.
    EXPECT_NEAR(arrows->lastOffset, 0.25f - 2 * 0.167f, 1e-5f);
    RunFor(3.0);
    // Three more seconds make five steps in all, or -0.585. The tolerance is wider here because
    // float error grows with each step.
    EXPECT_NEAR(arrows->material->mainTextureOffset().y, 0.25f - 5 * 0.167f, 1e-4f);
    EXPECT_FLOAT_EQ(shared->mainTextureOffset().y, 0.25f);
}

TEST_F(GuidanceTest, TheTimerLabelShowsMinutesSecondsAndHundredths) {
    EXPECT_EQ(Timer::Format(1, 15, 45), "01 : 15 : 45");
    EXPECT_EQ(Timer::Format(0, 0, 0), "00 : 00 : 00");
    // Two digits are a minimum width, not a limit: 123 minutes are shown in full.
    EXPECT_EQ(Timer::Format(123, 5, 9), "123 : 05 : 09");

    auto* timer = Make("Timer")->AddComponent<Timer>();
    timer->timerLabel = Make("Label")->AddComponent<ui::Text>();
    RunFor(2.0);
    // Kept before the field is overwritten. The last check then shows that the start was stamped
    // in the opening frames and did not move during the two seconds.
    const float started = timer->starttime;
    // One frame of 1/60 s is added because the label is next worked out a frame from now. 75.456 s
    // is 1 minute, 15 seconds and 45 hundredths, since the remaining 0.006 is cut off. The value
    // is far enough from 0.45 and 0.46 for float error not to matter.
    timer->starttime = engine::Time::time() + 1.0f / 60.0f - 75.456f;  // as if started 75.456 s before the next frame
    RunFrames(1);
    EXPECT_EQ(timer->minutes, 1);
    EXPECT_EQ(timer->seconds, 15);
    EXPECT_EQ(timer->fraction, 45);
    EXPECT_EQ(timer->timerLabel->text, "01 : 15 : 45");
    EXPECT_LT(started, 0.1f);
}

namespace {

class CheckpointManagerTest : public GameTest {
protected:
    CheckpointManager* course = nullptr;
    legacy::FlashingLight* light = nullptr;

    CheckpointManagerTest() {
        GameObject* player = Make("PlayerCar");
        player->SetTag("Player");
        light = player->AddComponent<legacy::FlashingLight>();
        course = Make("Course")->AddComponent<CheckpointManager>();
        // The list is filled before the first frame, so the course already has its checkpoints
        // when it starts and can hide all but the first.
        for (int i = 0; i < 3; ++i) course->checkpoints.push_back(Make("Checkpoint" + std::to_string(i)));
    }
    bool Shown(int i) const { return course->checkpoints[i]->activeSelf(); }
};

}  // namespace

TEST_F(CheckpointManagerTest, TheFirstCheckpointIsShownAndTheLightsPointAtItFromTheEndOfTheFirstFrame) {
    RunFrames(1);
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_FALSE(Shown(2));
    EXPECT_EQ(course->fLight.get(), light);
    EXPECT_TRUE(light->isActive);
    // The light belongs to the car, found through its tag, but the course decides where it points.
    EXPECT_EQ(light->target.get(), course->checkpoints[0].get());
}

TEST_F(CheckpointManagerTest, EachCheckpointReachedShowsTheNextAndAfterTheLastNoneIsLeft) {
    RunFrames(1);
    course->NextCheckpoint();
    EXPECT_FALSE(Shown(0));
    EXPECT_TRUE(Shown(1));
    EXPECT_EQ(light->target.get(), course->checkpoints[1].get());
    course->NextCheckpoint();
    EXPECT_TRUE(Shown(2));
    course->NextCheckpoint();
    // The index goes one past the last checkpoint, which marks the course as finished. No
    // checkpoint matches it, so the light is switched off and its target cleared.
    EXPECT_EQ(course->currentCheckpoint, 3);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Shown(i));
    EXPECT_FALSE(light->isActive);
    EXPECT_FALSE(light->target);
    course->NextCheckpoint();  // a stray trigger afterwards changes nothing that shows
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Shown(i));
}

TEST_F(CheckpointManagerTest, WithoutAPlayerCarTheCourseStillRuns) {
    // The tag is removed before the first frame, so the course finds no light when it starts.
    // NextCheckpoint must then move on without one.
    GameObject::Find("PlayerCar")->SetTag("Untagged");
    RunFrames(1);
    EXPECT_FALSE(course->fLight);
    course->NextCheckpoint();
    EXPECT_TRUE(Shown(1));
}
