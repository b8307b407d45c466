/*
 * Checks how picking a rim updates the wheels, the stored values and the shop's purchase window.
 * Build sets up shop, changer and two wheels in one awake batch, so stored values are written
 * before it and a frame is run after it. Two stored values are kept apart: the rim on show, one
 * for all cars, which changes with any pick, and the rim chosen for a car, which changes only when
 * the rim is free or bought.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "core/PrefsStore.h"
#include "core/SavedKeys.h"
#include "garage/RingChanger.h"
#include "garage/RingObject.h"
#include "garage/RingParent.h"
#include "platform/engine/AwakeBatch.h"
#include "platform/engine/Debug.h"
#include "platform/legacy/ItemShop.h"
#include "platform/ui/Text.h"
#include "support/GameTest.h"

using legacy::ItemShop;

namespace {

// The rim buttons' shop for three rims and two wheels, one of them on a car that is hidden.
class RingsTest : public GameTest {
protected:
    ItemShop* shop = nullptr;
    RingChanger* changer = nullptr;
    engine::GameObject* window = nullptr;
    std::vector<engine::GameObject*> locks;
    RingParent* shown = nullptr;
    RingParent* hidden = nullptr;

    void Build(int car = 0) {
        engine::AwakeBatch batch;
        shop = Make("ItemShop")->AddComponent<ItemShop>();
        // Prices, labels and locks are parallel lists, with the rim's number as the position in
        // each.
        shop->ringPrices = {0, 150, 250};
        for (int i = 0; i < 3; ++i) {
            shop->ringPriceTexts.emplace_back(Make("Price")->AddComponent<ui::Text>());
            locks.push_back(Make("Lock" + std::to_string(i)));
            shop->ringLocks.emplace_back(locks.back());
        }
        window = Make("Window");
        window->SetActive(false);
        shop->purchaseWindow = window;
        // The car number starts the storage keys: for car 4, rim 1 is held under "4Ring1" and the
        // choice under "4RingID".
        shop->SetCarIndex(car);
        changer = Make("Rims")->AddComponent<RingChanger>();
        shown = Wheel("Shown");
        hidden = Wheel("Hidden");
    }
    RingParent* Wheel(const std::string& name) {
        engine::GameObject* rims = Make(name);
        // The names carry the rim numbers, and Showing finds the rims again by them.
        for (int i = 0; i < 3; ++i) Make("Rim" + std::to_string(i), rims->transform())->AddComponent<RingObject>();
        return rims->AddComponent<RingParent>();
    }
    static std::vector<bool> Showing(RingParent* wheel) {
        std::vector<bool> on;
        for (int i = 0; i < 3; ++i)
            on.push_back(wheel->transform()->Find("Rim" + std::to_string(i))->gameObject()->activeSelf());
        return on;
    }
};

TEST_F(RingsTest, PricesAreWrittenOnTheLabelsAndOnlyBoughtRimsAndRimZeroShowNoLock) {
    // Rim 0 is not marked as bought here, yet it must show no lock.
    PrefsStore::SetInt("4Ring0", 2);
    PrefsStore::SetInt("4Ring1", 3);
    PrefsStore::SetInt("4Ring2", 2);  // anything but 3 is not bought
    Build(4);
    RunFrames(1);
    EXPECT_EQ(shop->ringPriceTexts[1]->text, "150");
    EXPECT_EQ(shop->ringPriceTexts[2]->text, "250");
    EXPECT_FALSE(locks[0]->activeSelf());
    EXPECT_FALSE(locks[1]->activeSelf());
    EXPECT_TRUE(locks[2]->activeSelf());
}

TEST_F(RingsTest, PickingALockedRimShowsItAtOnceAndOpensThePurchaseWindowWithoutChoosingIt) {
    engine::LogCapture log;
    Build(4);
    RunFrames(1);
    changer->SetRing(2);
    EXPECT_EQ(Showing(shown), (std::vector<bool>{false, false, true}));
    // The rim on show is stored even though it is not bought, while the car's own choice below
    // stays unset.
    EXPECT_EQ(SavedKeys::ShownRim.Read(), 2);
    EXPECT_TRUE(log.Contains("Ring id=2 is activated"));
    EXPECT_TRUE(window->activeSelf());
    EXPECT_EQ(shop->itemId, 2);
    EXPECT_EQ(shop->itemType, ItemShop::ItemType::Rim);
    EXPECT_FALSE(PrefsStore::HasKey("4RingID"));
}

TEST_F(RingsTest, RimZeroAndBoughtRimsAreChosenForTheShopsCarAndCloseTheWindow) {
    PrefsStore::SetInt("4Ring1", 3);
    Build(4);
    RunFrames(1);
    // rim picked, then the car's stored choice (-1: none) and whether the window is open
    const std::tuple<int, int, bool> picks[] = {{2, -1, true}, {1, 1, false}, {2, 1, true}, {0, 0, false}};
    for (const auto& [rim, chosen, open] : picks) {
        changer->SelectRing(rim);
        EXPECT_EQ(PrefsStore::GetInt("4RingID", -1), chosen) << rim;
        EXPECT_EQ(window->activeSelf(), open) << rim;
    }
}

TEST_F(RingsTest, TheRimIsOneChoiceForAllCarsAndAHiddenCarCatchesUpWhenShown) {
    // Written before the build, so both wheels must open on rim 1.
    SavedKeys::ShownRim.Write(1);
    Build();
    RunFrames(1);
    EXPECT_EQ(Showing(shown), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(Showing(hidden), (std::vector<bool>{false, true, false}));
    hidden->gameObject()->SetActive(false);
    changer->SelectRing(2);
    EXPECT_EQ(Showing(shown), (std::vector<bool>{false, false, true}));
    hidden->gameObject()->SetActive(true);
    // No frame has run since the wheel was shown again, so it must catch up as it becomes active.
    EXPECT_EQ(hidden->currentRing(), 2);
    EXPECT_EQ(Showing(hidden), (std::vector<bool>{false, false, true}));
}

}  // namespace
