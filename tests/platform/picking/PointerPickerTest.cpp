/*
 * Checks that a pointer press reaches the components of the object under it, and when it must not.
 * The fixture puts a camera with a picker in front of two boxes that count their presses. Tests
 * raise the input event directly, without a device or a frame in between, and then read the
 * counters.
 */
#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsTestSupport.h"
#include "platform/picking/PointerPicker.h"
#include "platform/ui/Widgets.h"

using engine::GameObject;
using engine::Vector3;

namespace {

class PressCounter : public engine::Component {
public:
    int presses = 0;
    void OnMouseDown() override { ++presses; }
};

class PointerPickerTest : public PhysicsTest {
protected:
    // These initialisers run in the order written, after the base class has set up the engine and
    // before the constructor body, which relies on eye.
    GameObject* eye = Make("Camera");
    picking::PointerPicker* picker = nullptr;
    PressCounter* target = StaticBox("Target", {0, 0, 10}, {2, 2, 2})->AddComponent<PressCounter>();
    PressCounter* aside = StaticBox("Aside", {8, 0, 10}, {2, 2, 2})->AddComponent<PressCounter>();
    const Vector3 centre{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f, 0};

    PointerPickerTest() {
        eye->SetTag("MainCamera");
        eye->AddComponent<engine::Camera>();
        picker = eye->AddComponent<picking::PointerPicker>();
    }
};

TEST_F(PointerPickerTest, APressReachesTheColliderUnderItThroughTheMainCamera) {
    input::Input::OnPointerDown.Raise(centre);
    input::Input::OnPointerDown.Raise({0, 0, 0});  // a corner, where there is nothing
    EXPECT_EQ(target->presses, 1);
    EXPECT_EQ(aside->presses, 0);

    // Disabled components of the hit object are not told.
    target->SetEnabled(false);
    input::Input::OnPointerDown.Raise(centre);
    EXPECT_EQ(target->presses, 1);
}

TEST_F(PointerPickerTest, PressesReachNothingWithoutAnEnabledPickerOrAMainCamera) {
    picker->SetEnabled(false);
    input::Input::OnPointerDown.Raise(centre);
    EXPECT_EQ(target->presses, 0);

    picker->SetEnabled(true);
    // The picker is enabled again here, so the missing tag alone has to stop the press.
    eye->SetTag("Untagged");
    input::Input::OnPointerDown.Raise(centre);
    EXPECT_EQ(target->presses, 0);

    eye->SetTag("MainCamera");
    engine::Object::DestroyImmediate(picker);
    input::Input::OnPointerDown.Raise(centre);
    EXPECT_EQ(target->presses, 0);
    // Destroying the picker must also take its handler off the event; one left behind would be
    // called on a dead component.
    EXPECT_FALSE(input::Input::OnPointerDown.HasHandlers());
}

TEST_F(PointerPickerTest, APressOnTheInterfaceStaysThere) {
    ui::Widgets::MakeEventSystem();
    ui::Canvas* canvas = ui::Widgets::MakeCanvas();
    // The pad lies between the pointer and the target, so the same press would reach the box
    // without it.
    ui::Image* pad = ui::Widgets::MakeImage(canvas->transform(), "Pad");  // 100 × 100 at the centre
    input::Input::OnPointerDown.Raise(centre);
    EXPECT_EQ(target->presses, 0);

    pad->raycastTarget = false;  // a picture that lets presses through
    input::Input::OnPointerDown.Raise(centre);
    EXPECT_EQ(target->presses, 1);
}

}  // namespace
