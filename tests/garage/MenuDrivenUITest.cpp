/*
 * Checks the progress labels for distance, missions and cars against stored values. Labels makes a
 * fresh component and runs a frame, so each test stores its values first and then calls it. The
 * car count also needs a garage in the scene, and reads zero without one.
 */
#include <gtest/gtest.h>

#include "GarageTest.h"
#include "core/PrefKeys.h"
#include "core/PrefsStore.h"
#include "garage/MenuDrivenUI.h"
#include "platform/ui/Text.h"

namespace {

using C = CarObject::CarClasses;

class MenuDrivenUITest : public GarageTest {
protected:
    MenuDrivenUI* Labels() {
        auto* ui = Make("Progress")->AddComponent<MenuDrivenUI>();
        ui->KMtext = Make("KM")->AddComponent<ui::Text>();
        ui->MissionsText = Make("Missions")->AddComponent<ui::Text>();
        ui->CarsText = Make("Cars")->AddComponent<ui::Text>();
        RunFrames(1);
        return ui;
    }
};

TEST_F(MenuDrivenUITest, TheDistanceShowsInKilometresWithOneDecimalAndAnEmptyFigureAsZero) {
    // Metres become kilometres: 12345 gives 12.3, while 49 is 0.049 and rounds to the zero form.
    // 500 is shown without a leading zero.
    const std::pair<float, const char*> cases[] = {
        {12345.0f, "12.3KM"}, {500.0f, ".5KM"}, {20.0f, "0.0 KM"},
        {0.0f, "0.0 KM"},     {1000.0f, "1KM"}, {49.0f, "0.0 KM"},
    };
    for (const auto& [metres, shown] : cases) {
        PrefsStore::SetFloat(PrefKeys::TOTAL_DRIVEN_KEY, metres);
        EXPECT_EQ(Labels()->KMtext->text, shown) << metres;
    }
}

TEST_F(MenuDrivenUITest, MissionsCountFromOneAndCarsCountTheOwnedOnes) {
    MenuDrivenUI* fresh = Labels();
    EXPECT_EQ(fresh->MissionsText->text, "MISSIONS 1/30");
    EXPECT_EQ(fresh->CarsText->text, "CARS 0/30");  // no garage in the scene

    PrefsStore::SetInt(PrefKeys::CURRENT_MISSION_KEY, 4);
    // The stored flag is the lock, so false makes car 2 owned; with the free car that counts 2.
    PrefsStore::SetBool("key2", false);
    BuildGarage({{"Free", 0, C::A_Class}, {"B", 1000, C::B_Class}, {"Won", 1000, C::B_Class}});
    MenuDrivenUI* ui = Labels();
    EXPECT_EQ(ui->MissionsText->text, "MISSIONS 5/30");
    EXPECT_EQ(ui->CarsText->text, "CARS 2/30");

    // Playing the last mission, and every mission won.
    for (const auto& [stored, shown] : {std::pair{29, "MISSIONS 30/30"}, std::pair{30, "MISSIONS 30/30"}}) {
        // The stored mission counts from 0, so 29 shows 30, and 30 is held at the total.
        PrefsStore::SetInt(PrefKeys::CURRENT_MISSION_KEY, stored);
        EXPECT_EQ(Labels()->MissionsText->text, shown) << stored;
    }
}

}  // namespace
