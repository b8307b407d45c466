/*
 * Checks the settings screen on which the player picks a control scheme. SetController takes a
 * picture's index, sets the controller kind in the shared vehicle settings, highlights the picture
 * and stores the index in the preferences; the first frame does the same with the stored index, or
 * with 1 if there is none. SetDriveType without an argument swaps the places of paired controls
 * and flips cswap, while the form taking a toggle switches the automatic gears. The fixture fills
 * in pictures and pairs before any frame runs, and most tests call the methods directly without
 * running one.
 */
#include <gtest/gtest.h>

#include "core/PrefsStore.h"
#include "driving/MobileControllerType.h"
#include "driving/SwapUI.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/VehicleSettings.h"
#include "support/GameTest.h"

using engine::Vector2;
using vehicle::MobileController;

namespace {

struct Placement {
    Vector2 min, max, position;
    // The comparison is exact, floats included, so a layout counts as restored only if the very
    // same values come back.
    bool operator==(const Placement&) const = default;
};

// The settings screen with its three choice pictures and two pairs of controls, each control
// placed somewhere different.
class MobileControllerTypeTest : public GameTest {
protected:
    MobileControllerType* settings = Make("Settings")->AddComponent<MobileControllerType>();
    std::vector<ui::Image*> images;
    std::vector<ui::RectTransform*> controls;
    const engine::Color green{0.2f, 0.9f, 0.2f, 1.0f};

    void SetUp() override {
        settings->activeColor = green;
        for (int i = 0; i < 3; ++i) {
            images.push_back(ui::Widgets::MakeImage(nullptr, "Choice" + std::to_string(i)));
            // Starts grey, neither the highlight nor white, so that a picture reset to white can
            // be told from one never touched.
            images.back()->color = {0.5f, 0.5f, 0.5f, 1.0f};
            settings->ControllersImages.emplace_back(images.back());
        }
        for (int i = 0; i < 4; ++i) {
            controls.push_back(ui::Widgets::MakeRect(nullptr, "Control" + std::to_string(i)));
            // No two controls share a placement: control 2, for one, gets anchors from 0.2 to 0.25
            // and position (20, -10). A swap that went wrong would therefore show.
            controls.back()->anchorMin = {0.1f * i, 0.0f};
            controls.back()->anchorMax = {0.1f * i + 0.05f, 0.2f};
            controls.back()->anchoredPosition = {10.0f * i, -5.0f * i};
        }
        // Pairs controls 0 with 1 and 2 with 3.
        for (int pair = 0; pair < 2; ++pair) {
            SwapUI swap;
            swap.UI1 = controls[2 * pair];
            swap.UI2 = controls[2 * pair + 1];
            settings->UIs.push_back(swap);
        }
    }
    std::vector<Placement> Layout() const {
        std::vector<Placement> out;
        for (auto* c : controls) out.push_back({c->anchorMin, c->anchorMax, c->anchoredPosition});
        return out;
    }
    std::vector<bool> Highlighted() const {
        std::vector<bool> out;
        for (auto* image : images) out.push_back(image->color == green);
        return out;
    }
    static MobileController Kind() { return vehicle::VehicleSettings::Get().mobileController; }
};

TEST_F(MobileControllerTypeTest, AFirstRunAppliesTouchButtonsAndTheStoredChoiceLaterRuns) {
    // A kind that the default does not produce, so TouchScreen afterwards can only come from the
    // component's first frame.
    vehicle::VehicleSettings::Get().mobileController = MobileController::Joystick;
    RunFrames(1);
    EXPECT_EQ(Kind(), MobileController::TouchScreen);
    EXPECT_EQ(Highlighted(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(images[0]->color, engine::Color::white());
    EXPECT_EQ(PrefsStore::GetInt("currentController", -1), 1);

    PrefsStore::SetInt("currentController", 2);
    // This second component has no pictures and no pairs, so applying the stored choice must also
    // work with empty lists.
    Make("NextRun")->AddComponent<MobileControllerType>();
    RunFrames(1);
    EXPECT_EQ(Kind(), MobileController::Gyro);
}

TEST_F(MobileControllerTypeTest, EachChoiceSetsItsKindAndAnUnknownOneOnlyClearsTheHighlight) {
    struct Case {
        int index;
        MobileController kind;
        std::vector<bool> highlighted;
    };
    // The order matters, as settings carry over from case to case. Indices 3 and -1 leave the kind
    // alone, so they expect the TouchScreen set by index 1 just before; placed after index 2 they
    // would expect Gyro.
    const Case cases[] = {{0, MobileController::SteeringWheel, {true, false, false}},
                          {2, MobileController::Gyro, {false, false, true}},
                          {1, MobileController::TouchScreen, {false, true, false}},
                          {3, MobileController::TouchScreen, {false, false, false}},
                          {-1, MobileController::TouchScreen, {false, false, false}}};
    for (const Case& c : cases) {
        settings->SetController(c.index);
        EXPECT_EQ(Kind(), c.kind) << c.index;
        EXPECT_EQ(Highlighted(), c.highlighted) << c.index;
        // The index is stored even when it is unknown. The fallback 99 is not among the cases, so
        // a missing key would fail.
        EXPECT_EQ(PrefsStore::GetInt("currentController", 99), c.index);
    }
}

TEST_F(MobileControllerTypeTest, SwappingTwiceRestoresTheLayoutAndANewChoiceUndoesASwap) {
    const std::vector<Placement> initial = Layout();
    settings->SetDriveType();
    const std::vector<Placement> swapped = Layout();
    EXPECT_EQ(settings->cswap, 1);
    EXPECT_EQ(swapped[0], initial[1]);
    EXPECT_EQ(swapped[1], initial[0]);
    EXPECT_EQ(swapped[2], initial[3]);
    EXPECT_EQ(swapped[3], initial[2]);
    settings->SetDriveType();
    EXPECT_EQ(Layout(), initial);
    EXPECT_EQ(settings->cswap, 0);

    settings->SetController(0);  // in place: stays in place
    EXPECT_EQ(Layout(), initial);
    settings->SetDriveType();
    settings->SetController(2);  // swapped: back first
    EXPECT_EQ(Layout(), initial);
    EXPECT_EQ(settings->cswap, 0);
}

TEST_F(MobileControllerTypeTest, APairWithAMissingControlLeavesTheOtherWhereItIs) {
    engine::Object::DestroyImmediate(controls[1]->gameObject());
    // Layout() cannot be used here, since it would read controls[1], which has just been
    // destroyed.
    const Placement first{controls[0]->anchorMin, controls[0]->anchorMax, controls[0]->anchoredPosition};
    // Drops the intact pair, leaving only the broken one for the swap to deal with.
    settings->UIs.resize(1);
    settings->SetDriveType();
    EXPECT_EQ((Placement{controls[0]->anchorMin, controls[0]->anchorMax, controls[0]->anchoredPosition}), first);
}

TEST_F(MobileControllerTypeTest, TheManualGearsToggleSwitchesTheAutomaticsForThisRun) {
    ui::Toggle* manual = ui::Widgets::MakeToggle(nullptr, "Manual", "MANUAL", false);
    auto& gears = vehicle::VehicleSettings::Get();
    // The toggle means manual, so on turns both automatics off and off turns them on.
    manual->SetIsOn(true);
    settings->SetDriveType(manual);
    EXPECT_FALSE(gears.automaticGear);
    EXPECT_FALSE(gears.automaticReverse);
    manual->SetIsOn(false);
    settings->SetDriveType(manual);
    EXPECT_TRUE(gears.automaticGear);
    EXPECT_TRUE(gears.automaticReverse);
    // A null toggle must leave the flags as they were.
    settings->SetDriveType(nullptr);
    EXPECT_TRUE(gears.automaticGear);
    // No frame runs in this test, because the first one would store the default choice under this
    // key.
    EXPECT_FALSE(storage->HasKey("currentController"));  // nothing of it is saved
}

}  // namespace
