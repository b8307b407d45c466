/*
 * Checks which lights blink depending on where the target lies as seen from the car. The fixture
 * turns the car to face +X and hands it two light objects; the tests move the target, read side()
 * and then watch activeSelf while frames run.
 */
#include <gtest/gtest.h>

#include "platform/engine/Quaternion.h"
#include "platform/legacy/FlashingLight.h"
#include "support/EngineTest.h"

using engine::GameObject;
using legacy::FlashingLight;

namespace {

class FlashingLightTest : public EngineTest {
protected:
    FlashingLight* light = nullptr;
    GameObject* left = Make("LeftLights");
    GameObject* right = Make("RightLights");
    GameObject* target = Make("Target");

    FlashingLightTest() {
        GameObject* car = Make("Car");
        car->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));  // facing +X: its left is +Z
        light = car->AddComponent<FlashingLight>();
        light->leftLights = left;
        light->rightLights = right;
        light->blinkInterval = 0.5f;
    }
};

}  // namespace

TEST_F(FlashingLightTest, TheLightsOnTheTargetsSideBlinkWhileSwitchedOn) {
    struct Case {
        engine::Vector3 at;
        FlashingLight::Side side;
    };
    light->isActive = true;
    light->target = target;
    // With the car facing +X, the first two targets lie ahead, 10 to the left and 10 to the right.
    // The third is straight behind, which calls for both sides.
    for (Case c : {Case{{30, 0, 10}, FlashingLight::Side::Left}, Case{{30, 0, -10}, FlashingLight::Side::Right},
                   Case{{-30, 0, 0}, FlashingLight::Side::Both}}) {
        target->transform()->SetPosition(c.at);
        EXPECT_EQ(light->side(), c.side);
    }
    // The loop above left the target behind the car, where both sides would blink.
    target->transform()->SetPosition({30, 0, 10});
    bool sawOn = false, sawOff = false;
    // Every frame sets one of the two flags, so having both at the end proves that the left light
    // changed state, whatever phase it started in.
    for (int i = 0; i < 90; ++i) {
        RunFrames(1);
        EXPECT_FALSE(right->activeSelf());
        (left->activeSelf() ? sawOn : sawOff) = true;
    }
    EXPECT_TRUE(sawOn);
    EXPECT_TRUE(sawOff);
}

TEST_F(FlashingLightTest, SwitchedOffOrWithoutATargetEveryLightIsDark) {
    // isActive is not set here, so a target that would light both sides must have no effect.
    light->target = target;
    target->transform()->SetPosition({-30, 0, 0});
    for (int i = 0; i < 60; ++i) {
        RunFrames(1);
        EXPECT_FALSE(left->activeSelf());
        EXPECT_FALSE(right->activeSelf());
    }
    light->isActive = true;
    light->target.reset();
    EXPECT_EQ(light->side(), FlashingLight::Side::None);
    // One second spans two blink intervals of 0.5 s, enough for a blinking light to show itself.
    RunFor(1.0);
    EXPECT_FALSE(left->activeSelf());
    EXPECT_FALSE(right->activeSelf());
}
