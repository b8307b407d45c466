// The store in the garage scene, played through its buttons as a player would.
#include <gtest/gtest.h>

#include "core/TAVRIPLUGINS/LevelLoader.h"
#include "garage/CarUiButton.h"
#include "garage/MenuManager.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "purchases/PurchasesFixture.h"
#include "scenes/GameScenes.h"

namespace {

// Buttons are looked up by name at each press, so a test can carry on after a scene load has
// replaced them. OpenGarage has to run before anything that uses dialog or after, since it fills
// both.
class GarageStoreTest : public PurchasesTest {
protected:
    void OpenGarage() {
        scenes::GameScenes::Register();
        engine::SceneManager::LoadScene(scenes::GameScenes::kGarage);
        ASSERT_TRUE(RunFramesUntilScene("Garage"));
        Settle();
        // The true argument takes in inactive objects: neither screen has to be showing yet.
        dialog = engine::FindObjectOfType<iap::ConfirmationDialog>(true);
        after = engine::FindObjectOfType<UIAfterPurchase>(true);
    }
    // Gives the first button with that name, or null. Inactive ones count too, which lets a test
    // check that an offer was hidden.
    ui::Button* ButtonNamed(const std::string& name) const {
        for (ui::Button* b : engine::FindObjectsOfType<ui::Button>(true))
            if (b->gameObject()->name() == name) return b;
        return nullptr;
    }
    void Press(const std::string& name) {
        ui::Button* b = ButtonNamed(name);
        // A failed ASSERT leaves only Press, and the calling test goes on, so the name in the
        // message tells which press went wrong.
        ASSERT_TRUE(b) << name;
        ASSERT_TRUE(b->isActiveAndEnabled()) << name;
        b->Click();
    }
    // The garage's button of the car whose catalogue entry saves under key.
    bool IsLocked(const std::string& key) const {
        // Cars and CarsUI run in parallel: index i is the same car in both, and the loop stops at
        // the shorter list. A key that no car has counts as locked, so a missing car fails the
        // test.
        MenuManager* garage = MenuManager::menuManager.get();
        for (std::size_t i = 0; i < garage->Cars.size() && i < garage->CarsUI.size(); ++i)
            if (garage->Cars[i] && garage->Cars[i]->GetPrefsKey() == key) return garage->CarsUI[i]->IsLocked();
        return true;
    }
};

TEST_F(GarageStoreTest, VipPassBoughtThroughTheStoreUnlocksTheEClassInTheGarageAndKeepsTheOwnedList) {
    storage->SetString("car_solstice", "false");
    storage->SetString("car_glacier", "false");
    OpenGarage();
    ASSERT_TRUE(engine::FindObjectOfType<IAPPlugin>()->IsInitialized());

    Press("StoreButton");
    Press("VipPass");
    ASSERT_TRUE(dialog->IsShowing());
    dialog->Buy();
    Settle();
    EXPECT_EQ(Stored("vip_driver"), "true");
    EXPECT_EQ(Stored("unlockedkeys0"), "car_solstice");
    EXPECT_EQ(Stored("unlockedkeys1"), "car_glacier");
    // Slots count from 0, so two keys fill slots 0 and 1 and the list ends there.
    EXPECT_FALSE(storage->HasKey("unlockedkeys2"));
    for (const char* key : {"car_aurora_e", "car_solstice", "car_tempest", "car_glacier", "car_zephyr_one"})
        EXPECT_FALSE(IsLocked(key)) << key;  // the garage lists them as owned at once
    EXPECT_TRUE(after->VIPPurchasedScreen->activeInHierarchy());

    RunFor(3.5);  // the flags' refresh hides the offers
    EXPECT_FALSE(ButtonNamed("GetVip")->gameObject()->activeSelf());
    EXPECT_FALSE(ButtonNamed("VipPass")->gameObject()->activeSelf());
}

TEST_F(GarageStoreTest, TheRunKeepsOneControllerAndItsScreensAcrossSceneLoads) {
    OpenGarage();
    Press("StoreButton");
    Press("Pack0");
    dialog->Buy();
    Settle();
    EXPECT_EQ(after->CoinsText->text, "10000");
    const std::size_t controls = after->objectControls.size();

    TAVRIPLUGINS::LevelLoader::Manager->LoadLevel(1);
    ASSERT_TRUE(RunFramesUntilScene("Driving"));
    TAVRIPLUGINS::LevelLoader::Manager->LoadLevel(0);
    ASSERT_TRUE(RunFramesUntilScene("Garage"));
    Settle();
    // Inactive objects are counted as well, so a second copy that was merely switched off would
    // also fail here.
    EXPECT_EQ(engine::FindObjectsOfType<IAPPlugin>(true).size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<UIAfterPurchase>(true).size(), 1u);
    EXPECT_EQ(after->objectControls.size(), controls);  // the first visit's entries went with its buttons

    Press("StoreButton");
    Press("RemoveAds");
    // Looked up again, because dialog was found during the first visit to the garage.
    engine::FindObjectOfType<iap::ConfirmationDialog>(true)->Buy();
    Settle();
    EXPECT_EQ(Stored("AdRemovedWithIAP"), "true");
    RunFor(3.5);
    EXPECT_FALSE(ButtonNamed("NoAdsButton")->gameObject()->activeSelf());
}

}  // namespace
