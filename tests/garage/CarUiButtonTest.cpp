/*
 * Checks the garage's car buttons, first alone, by filling one made from the template and reading
 * its labels and lock, then inside a built garage, where a click has to go through the menu and
 * change the car on show.
 */
#include <gtest/gtest.h>

#include "GarageTest.h"
#include "garage/CarUiButton.h"
#include "platform/ui/Text.h"

namespace {

using C = CarObject::CarClasses;

class CarUiButtonTest : public GarageTest {};

TEST_F(CarUiButtonTest, SetUIShowsThePlainPriceTheNameAndTheLockOnlyForALockedCar) {
    CarUiButton* button = scenes::CarButtonTemplate::Make().Instantiate()->GetComponent<CarUiButton>();
    ASSERT_NE(button, nullptr);
    auto icon = render::Sprite::Create(std::make_shared<render::Texture2D>(8, 8), {0, 0, 8, 8});
    button->SetUI("Rex", icon, 25000, false, 4, C::D_Class);
    EXPECT_EQ(button->priceText->text, "25000");
    EXPECT_EQ(button->NameText->text, "Rex");
    EXPECT_EQ(button->iconImage->sprite, icon);
    EXPECT_FALSE(button->LockObject->activeSelf());
    EXPECT_FALSE(button->IsLocked());
    EXPECT_EQ(button->id(), 4);
    EXPECT_EQ(button->CarClass, C::D_Class);
    // The same button is filled again, so the new price and lock state must replace the old ones.
    button->SetUI("Rex", icon, 0, true, 4, C::D_Class);
    EXPECT_TRUE(button->IsLocked());
    EXPECT_EQ(button->priceText->text, "0");
}

TEST_F(CarUiButtonTest, PressingACarButtonShowsThatCarInTheGarage) {
    BuildGarage({{"Free", 0, C::A_Class}, {"Other", 1000, C::A_Class}});
    RunFrames(1);
    ButtonOf(1)->GetComponent<ui::Button>()->Click();
    EXPECT_EQ(MenuManager::GetSelectedCar(), 1);
    EXPECT_EQ(ShownCars(), std::vector<int>{1});
    // The second car costs 1000 and has not been bought, so selecting it brings up the purchase
    // panel.
    EXPECT_TRUE(menu->BuyUI->activeSelf());
}

}  // namespace
