/*
 * Checks a prop that a pointer press replaces with a broken version at the same place and angle.
 * The camera has a PointerPicker and presses land on the screen centre, so a prop straight ahead
 * is picked and one standing aside is not. The wreck is expected as soon as the press returns,
 * while the prop's removal is checked after one more frame.
 */
#include <gtest/gtest.h>

#include "driving/Destructible.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Screen.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/picking/PointerPicker.h"
#include "support/GameTest.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

class DestructibleTest : public GameTest {
protected:
    int built = 0;
    engine::GameObject* lastBroken = nullptr;

    DestructibleTest() {
        engine::GameObject* eye = Make("Camera");
        eye->SetTag("MainCamera");
        eye->AddComponent<engine::Camera>();
        eye->AddComponent<picking::PointerPicker>();
    }
    engine::GameObject* Prop(Vector3 at, Quaternion rotation, bool withBrokenVersion = true) {
        engine::GameObject* prop = Make("Barrel");
        prop->transform()->SetPositionAndRotation(at, rotation);
        prop->AddComponent<physics::BoxCollider>()->SetSize({2, 2, 2});
        auto* destructible = prop->AddComponent<Destructible>();
        if (withBrokenVersion)
            destructible->destroyedVersion = engine::Prefab("BrokenBarrel", [this](engine::Transform* parent) {
                // Runs each time the prefab is instantiated, so `built` counts wrecks and
                // `lastBroken` points to the newest.
                ++built;
                lastBroken = engine::GameObject::Create("BrokenBarrel", parent);
                return lastBroken;
            });
        return prop;
    }
    static void PressScreenCentre() {
        // Raising the event calls its listeners directly, so the result can be checked without
        // running a frame.
        input::Input::OnPointerDown.Raise({engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f, 0});
    }
};

TEST_F(DestructibleTest, APressSwapsThePropForItsBrokenVersionWhereItStood) {
    const Quaternion turned = Quaternion::Euler(0, 30, 0);
    engine::Ref<engine::GameObject> prop = Prop({0, 0, 10}, turned);
    engine::Ref<engine::GameObject> aside = Prop({8, 0, 10}, Quaternion::identity());
    RunFrames(1);

    PressScreenCentre();
    ASSERT_EQ(built, 1);
    // The suffix shows that the object came through instantiation, and the null parent below that
    // it stands at the scene root rather than under the prop about to vanish.
    EXPECT_EQ(lastBroken->name(), "BrokenBarrel(Clone)");
    EXPECT_EQ(lastBroken->transform()->parent(), nullptr);
    EXPECT_EQ(lastBroken->transform()->position(), (Vector3{0, 0, 10}));
    EXPECT_LT(Quaternion::Angle(lastBroken->transform()->rotation(), turned), 0.01f);
    RunFrames(1);
    EXPECT_FALSE(prop);
    EXPECT_TRUE(aside);
}

TEST_F(DestructibleTest, TwoPressesInOneFrameMakeOneWreck) {
    engine::Ref<engine::GameObject> prop = Prop({0, 0, 10}, Quaternion::identity());
    RunFrames(1);
    PressScreenCentre();
    // No frame runs between the presses, so the prop may still be there to be picked; it must not
    // build a second wreck.
    PressScreenCentre();
    RunFrames(1);
    EXPECT_EQ(built, 1);
    EXPECT_FALSE(prop);
}

TEST_F(DestructibleTest, WithoutABrokenVersionThePropStaysAndSaysWhy) {
    engine::Ref<engine::GameObject> prop = Prop({0, 0, 10}, Quaternion::identity(), false);
    RunFrames(1);
    // Capturing starts after the setup, so the prop's name can only come from lines logged by the
    // press or later.
    engine::LogCapture log;
    PressScreenCentre();
    RunFrames(1);
    EXPECT_TRUE(prop);
    EXPECT_TRUE(log.Contains("Barrel"));
}

}  // namespace
