/*
 * Loads the real garage scene, steps it frame by frame and checks what a player would find there:
 * cars and their cards, labels, prices, stored progress, log lines and the place of each part on
 * the screen. A test seeds the stored preferences first, then opens the scene, because the garage
 * builds its state from them while loading. After that it acts through button clicks, a simulated
 * pointer or the autoplay, runs frames so the effect lands, and reads objects back by path. Two
 * parameterised fixtures extend the common one, repeating a test for each damaged balance and for
 * each screen size.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "core/MainUtility.h"
#include "core/PrefKeys.h"
#include "core/PrefKeysManager.h"
#include "core/PrefsStore.h"
#include "core/TAVRIPLUGINS/LevelLoader.h"
#include "garage/CarGarage.h"
#include "garage/CarUiButton.h"
#include "garage/FillAmountLerp.h"
#include "garage/MenuManager.h"
#include "platform/engine/CalendarClock.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Find.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/SqliteStorage.h"
#include "platform/prefs/TempDir.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/CarController.h"
#include "scenes/GameScenes.h"
#include "support/AdsThatFillNothing.h"
#include "support/DirectedScenes.h"
#include "support/GameTest.h"
#include "support/GameTimeServices.h"
#include "support/MouseClick.h"
#include "support/ReturningPlayer.h"
#include "support/ScreenSizes.h"
#include "ui/ModalBackdrop.h"

namespace {

class GarageSceneTest : public GameTest {
protected:
    // The scene set has to be registered before the load, since the load asks for the garage by
    // name. With autoplay the directed set is registered and plays the garage by itself; without
    // it the scene waits for the test to act.
    void Open(bool autoplay) {
        if (autoplay)
            test_support::RegisterDirectedScenes();
        else
            scenes::GameScenes::Register();
        engine::SceneManager::LoadScene(scenes::GameScenes::kGarage);
        // These frames let the requested scene come up, so callers can look up the manager and
        // labels as soon as this returns.
        RunFrames(2);
    }
    // Scene content is read on a worker thread while frames run on the virtual clock: wait in
    // real time, frame by frame, for the scene to arrive.
    bool WaitForScene(const std::string& name) { return RunFramesUntilScene(name); }
    // Asks for the current manager on each call instead of keeping one, so a test that has left
    // the garage and come back gets the manager of the new scene. The pointer is not owned and is
    // null while there is no manager.
    MenuManager* Garage() const { return MenuManager::menuManager.get(); }
    // No consent dialog, registration or first-day welcome over the garage.
    static void ReturningPlayer() { test_support::ReturningPlayer(); }
    // Null comes back in two cases: no object at that path, or an object there without a text
    // component.
    ui::Text* Label(const std::string& path) const {
        engine::GameObject* go = engine::GameObject::Find(path);
        return go ? go->GetComponent<ui::Text>() : nullptr;
    }
};

// "Coins" as SQLite holds it after a hand edit or damage: text, a real, past 32 bits, a blob.
class DamagedCoinsTest : public GarageSceneTest, public ::testing::WithParamInterface<const char*> {
protected:
    // A member, so that the directory outlasts the constructor: the storage installed there works
    // on a file inside it for the whole test.
    prefs_test::TempDir dir;
    // The damage is done in the constructor, which runs before the test body, so the bad value is
    // in place before a scene is opened. GetParam can be used this early because the parameter is
    // set before the fixture is built.
    DamagedCoinsTest() {
        // Writing a normal integer first creates the table and the row that the UPDATE below
        // changes. The temporary storage is destroyed at the end of this statement, before the
        // second connection opens the file.
        prefs::SqliteStorage(dir.File()).SetInt("Coins", 1);
        sqlite3* raw = nullptr;
        sqlite3_open(dir.File().c_str(), &raw);
        // The parameter is pasted in as an SQL literal, with its own quotes where it has them, so
        // its form decides the stored type: 12345.5 gives SET value = 12345.5, a real, while
        // '12345' with quotes gives a text.
        sqlite3_exec(raw, (std::string("UPDATE prefs SET value = ") + GetParam() + " WHERE key = 'Coins'").c_str(),
                     nullptr, nullptr, nullptr);
        sqlite3_close(raw);
        // A new storage object, made only after the raw edit, so it opens the file with the
        // damaged row already in it.
        prefs::PlayerPrefs::Install(std::make_shared<prefs::SqliteStorage>(dir.File()));
    }
};

TEST_P(DamagedCoinsTest, IsLoggedWhenTheGarageShowsTheStartingBalance) {
    ReturningPlayer();
    // Capturing starts before the scene opens, because the message is expected while the garage
    // reads the balance.
    engine::LogCapture log;
    Open(false);
    ASSERT_TRUE(WaitForScene("Garage"));
    RunFrames(2);
    EXPECT_TRUE(
        log.Contains("the value stored under \"Coins\" is not a whole number of 32 bits (a text, a real, a "
                     "blob or a larger integer); the balance reads as 1000"));
    // The fallback of 1000 reaches the screen through the label's own format, with a comma between
    // the thousands.
    EXPECT_EQ(Label("GarageCanvas/TopBar/Coins")->text, "1,000");
}

// One value for each kind of damage. 4294967296 is 2 to the power 32, the first whole number past
// the unsigned 32-bit range; cut down to 32 bits it would turn into 0, so a silent cut would show
// as a wrong balance.
INSTANTIATE_TEST_SUITE_P(GarageSceneTest, DamagedCoinsTest,
                         ::testing::Values("'12345'", "12345.5", "4294967296", "x'3132'"));

// Nothing is seeded here, so the numbers below are the game's own starting values.
TEST_F(GarageSceneTest, AFreshPlayerFindsThirtyCarsWithTheFirstOwnedAndTheRestForSale) {
    Open(false);
    MenuManager* garage = Garage();
    ASSERT_NE(garage, nullptr);
    // The sizes are asserted, not just expected, because the loops below index both lists up to
    // 29.
    ASSERT_EQ(garage->Cars.size(), 30u);
    ASSERT_EQ(garage->CarsUI.size(), 30u);
    // A card's parent tells whether the car is owned: 1 under the purchased list and 29 under the
    // showroom make up the 30.
    EXPECT_EQ(garage->PurchasedParent->transform()->childCount(), 1);
    EXPECT_EQ(garage->ShowroomParent->transform()->childCount(), 29);
    EXPECT_FALSE(garage->CarsUI[0]->IsLocked());
    for (int i = 1; i < 30; ++i) EXPECT_TRUE(garage->CarsUI[i]->IsLocked()) << i;
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(garage->CarsUI[i]->id(), i);
        EXPECT_EQ(garage->Cars[i]->gameObject()->activeSelf(), i == 0) << i;
        // Which cards are switched on depends on the class alone, not on ownership: the garage
        // starts on the A class list, so locked A class cards are on as well.
        EXPECT_EQ(garage->CarsUI[i]->gameObject()->activeSelf(),
                  garage->Cars[i]->CarClass == CarObject::CarClasses::A_Class);
        ASSERT_NE(garage->Cars[i]->GetComponent<vehicle::CarController>(), nullptr);
        // The models in the garage carry the same controller that drives a car, so it must be
        // switched off for every one of them, hidden cars included.
        EXPECT_FALSE(garage->Cars[i]->GetComponent<vehicle::CarController>()->canControl);
    }
    for (const auto& classButton : garage->ClassesButtons) {
        ASSERT_TRUE(classButton);
        EXPECT_FALSE(classButton->transform()->Find("Cross")->gameObject()->activeSelf());
    }
    EXPECT_EQ(Label("GarageCanvas/TopBar/Coins")->text, "1,000");
    EXPECT_EQ(Label("GarageCanvas/TopBar/Fuel")->text, "5");
    EXPECT_EQ(Label("GarageCanvas/MainMenu/Missions")->text, "MISSIONS 1/30");
    EXPECT_EQ(Label("GarageCanvas/MainMenu/Cars")->text, "CARS 1/30");
    EXPECT_EQ(Label("GarageCanvas/MainMenu/Distance")->text, "0.0 KM");
}

// Each car's button shows its own model from the side, wheels and all, not one shape for every
// car: the outlines differ from car to car, and each has dark tyres at both ends of its bottom.
TEST_F(GarageSceneTest, EveryCarsButtonShowsItsOwnModelFromTheSide) {
    Open(false);
    MenuManager* garage = Garage();
    ASSERT_NE(garage, nullptr);
    ASSERT_EQ(garage->CarsUI.size(), 30u);
    // Equal outlines collapse into one entry, so the size of the set is the number of different
    // shapes.
    std::set<std::vector<bool>> outlines;
    for (int i = 0; i < 30; ++i) {
        SCOPED_TRACE(garage->Cars[i]->CarName);
        ASSERT_TRUE(garage->CarsUI[i]->iconImage);
        const auto& icon = garage->CarsUI[i]->iconImage->sprite;
        ASSERT_TRUE(icon);
        // The sprite may cover only a part of its texture, so every pixel read below is offset by
        // the corner of this rectangle.
        const render::Rect r = icon->rect();
        const int x0 = static_cast<int>(r.x), y0 = static_cast<int>(r.y), w = static_cast<int>(r.width),
                  h = static_cast<int>(r.height);
        // The corner pixel stands for the background. This relies on the car not reaching into the
        // corner; if it did, car and background would swap in the outline.
        const render::Color32 plate = icon->texture()->GetPixel32(x0, y0);
        std::vector<bool> outline;
        int tyres[2] = {0, 0};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const render::Color32 c = icon->texture()->GetPixel32(x0 + x, y0 + y);
                // One flag per pixel, row by row: true where the red, green or blue differs from
                // the background. Alpha is not compared.
                outline.push_back(c.r != plate.r || c.g != plate.g || c.b != plate.b);
                // Rows count up from the bottom, so y below h / 3 is the lowest third; for a
                // height of 60 that is rows 0 to 19. Nearly black pixels there are counted
                // separately for the left and right halves.
                if (y < h / 3 && c.r < 30 && c.g < 30 && c.b < 30) ++tyres[x < w / 2 ? 0 : 1];
            }
        outlines.insert(outline);
        // The left half is taken as the rear, so the icons are expected to show the cars facing
        // right. More than ten dark pixels are required, so a few stray ones do not pass for a
        // tyre.
        EXPECT_GT(tyres[0], 10) << "a rear tyre";
        EXPECT_GT(tyres[1], 10) << "a front tyre";
    }
    // Up to five of the thirty may repeat another car's outline; one shared shape for all would
    // give a size of 1.
    EXPECT_GE(outlines.size(), 25u) << "the cars' own shapes";
}

TEST_F(GarageSceneTest, TheSceneKeepsItsLoaderWithTheLoadingScreenAndTheTaggedCamera) {
    Open(false);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_NE(camera->GetComponent<MainUtility>(), nullptr);
    TAVRIPLUGINS::LevelLoader* loader = TAVRIPLUGINS::LevelLoader::Manager.get();
    ASSERT_NE(loader, nullptr);
    ASSERT_TRUE(loader->loaderBody);
    // The loading screen has to hang under the loader, so that it stays with the loader when the
    // scene around it is replaced.
    EXPECT_TRUE(loader->loaderBody->transform()->IsChildOf(loader->transform()));
    EXPECT_TRUE(loader->progressImage);
    EXPECT_FALSE(loader->loaderBody->activeSelf());

    // Back from the driving scene: still one loader, the first.
    loader->LoadLevel(1);
    ASSERT_TRUE(WaitForScene("Driving"));
    // Levels are asked for by number here: 1 led to the driving scene and 0 leads back to the
    // garage.
    loader->LoadLevel(0);
    ASSERT_TRUE(WaitForScene("Garage"));
    RunFrames(2);
    // Hidden objects are counted too, so a second loader left behind by the garage's second load
    // would show up even if it were switched off.
    EXPECT_EQ(engine::FindObjectsOfType<TAVRIPLUGINS::LevelLoader>(true).size(), 1u);
    EXPECT_EQ(TAVRIPLUGINS::LevelLoader::Manager.get(), loader);
    ASSERT_NE(Garage(), nullptr);
    EXPECT_EQ(Garage()->Cars.size(), 30u);
}

TEST_F(GarageSceneTest, OpeningTheGarageShowsTheSelectedCarsStats) {
    // The flag means locked, not owned: false makes the Tern the player's. The autoplay test reads
    // the same flag as false after the purchase.
    PrefsStore::SetBool("car_tern", false);
    PrefsStore::SetInt(PrefKeys::CURRENT_CAR_KEY, 1);
    // The digit at the end of this key is the car's index, matching the current car set above.
    PrefsStore::SetInt("Speed1", 4);
    Open(false);
    engine::GameObject* button = engine::GameObject::Find("GarageCanvas/MainMenu/GarageButton");
    ASSERT_NE(button, nullptr);
    button->GetComponent<ui::Button>()->Click();
    // The bars move towards their values over time, so they need to settle before their fill is
    // compared.
    RunFor(2.0);
    auto* stats = engine::FindObjectOfType<CarGarage>();
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->nameText->text, "<b>Tern</b>");
    EXPECT_EQ(stats->classText->text, "A CLASS");
    // Level 4 fills five of eleven parts, (4 + 1) / 11, about 0.45. By the same sum level 0 would
    // still show a sliver of 1/11 and level 10 a full bar.
    EXPECT_FLOAT_EQ(stats->SpeedBar->GetComponent<ui::Image>()->fillAmount(), 5.0f / 11.0f);
    EXPECT_FLOAT_EQ(stats->SpeedBar2->GetComponent<ui::Image>()->fillAmount(), 5.0f / 11.0f);
    // Here the digit is the row of the upgrade panel, not the car: row 1 is SPEED, as in
    // UpgradeRows.
    EXPECT_EQ(Label("GarageCanvas/Garage/Upgrades/Level1")->text, "4/10");
}

TEST_F(GarageSceneTest, EveryCarOfAListHasItsOwnPlaceAndAPressThereShowsThatCar) {
    test_support::AdsThatFillNothing noAds;  // an ad over the list would take the presses
    ReturningPlayer();
    Open(false);
    engine::GameObject::Find("GarageCanvas/MainMenu/GarageButton")->GetComponent<ui::Button>()->Click();
    Garage()->ChangeClass(1);
    RunFrames(2);
    std::vector<CarUiButton*> shown;
    // A card counts only if its parents are shown too, because the presses below must be able to
    // land on it.
    for (const auto& button : Garage()->CarsUI)
        if (button && button->gameObject()->activeInHierarchy()) shown.push_back(button.get());
    ASSERT_GE(shown.size(), 3u);
    auto& pointer = input::InputSystem::Get().simulated();
    for (size_t i = 0; i < shown.size(); ++i) {
        const render::Rect r = shown[i]->GetComponent<ui::RectTransform>()->screenRect();
        // Comparing with the earlier cards only covers each pair once. The cards must be apart
        // from left to right; a gap in height alone does not count.
        for (size_t j = 0; j < i; ++j) {
            const render::Rect o = shown[j]->GetComponent<ui::RectTransform>()->screenRect();
            EXPECT_TRUE(r.xMin() >= o.xMax() || o.xMin() >= r.xMax()) << i << " overlaps " << j;
        }
        pointer.MovePointer(r.center());
        pointer.PressMouseButton(0);
        // The press needs a frame of its own: with press and release in the same frame, the
        // interface might never see the button held down.
        RunFrames(1);
        pointer.ReleaseMouseButton(0);
        RunFrames(2);
        // Walks through all cars, not just the chosen one, so the previously shown car must have
        // been hidden as well.
        for (size_t k = 0; k < Garage()->Cars.size(); ++k)
            EXPECT_EQ(Garage()->Cars[k]->gameObject()->activeSelf(), static_cast<int>(k) == shown[i]->id())
                << i << " " << k;
        // Looked up again after each press, since the offer comes up only for a car that is still
        // for sale; for an owned car there may be nothing to hide.
        engine::GameObject* buy = engine::GameObject::Find("GarageCanvas/BuyUI");
        if (buy) buy->SetActive(false);  // the offer of a car for sale lies over the list
    }
}

// The figures follow one another: 1000 coins less 500 for the car leaves 500, less 200 for the
// tank leaves 300, and the start of the missions takes one of the 5 fuel cans. The log shows the
// order of the steps, the stored values show that they were kept.
TEST_F(GarageSceneTest, TheAutoplayBuysTheCheapestCarItCanAffordUpgradesItAndStartsTheMissions) {
    engine::LogCapture log;
    Open(true);
    RunFor(20.0);
    // The run above advances game time only, while the driving scene is read on a worker thread,
    // so its arrival is waited for separately.
    EXPECT_TRUE(WaitForScene("Driving"));
    EXPECT_TRUE(log.Contains("Autoplay: coins 1000, fuel 5, owned cars 1/30"));
    EXPECT_TRUE(log.Contains("Autoplay: A CLASS: 4 cars for sale, from 500 coins"));
    EXPECT_TRUE(log.Contains("Autoplay: S CLASS: 5 cars for sale"));
    EXPECT_TRUE(log.Contains("Autoplay: bought Tern for 500 coins, 500 coins left"));
    EXPECT_TRUE(log.Contains("Autoplay: selected Tern for the missions"));
    EXPECT_TRUE(log.Contains("Autoplay: upgraded the fuel tank of Tern to level 1/10 for 200 coins, 300 coins left"));
    EXPECT_TRUE(log.Contains("Autoplay: fuel 4 left, loading the driving scene"));
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::MONEY_KEY), 300);
    // The default of true makes a missing flag fail here: only a stored false counts as bought.
    EXPECT_FALSE(PrefsStore::GetBool("car_tern", true));
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::CURRENT_CAR_KEY), 1);
    EXPECT_EQ(PrefsStore::GetInt("FuelTank1"), 1);
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::FUEL_KEY), 4);
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::CURRENT_MODE_KEY), 1);
}

// The stock of cans empty, the coins there: the player buys a can on the panel that says so
// and drives off with it (the panel goes with the purchase; there is nothing left to close).
TEST_F(GarageSceneTest, WithAnEmptyFuelStockTheAutoplayBuysACanAndDrivesOff) {
    ReturningPlayer();
    // Set after the returning player is prepared and before the scene opens, so the garage starts
    // with this empty stock.
    PrefsStore::SetInt(PrefKeys::FUEL_KEY, 0);
    test_support::GameTimeServices services;  // an ad on the way plays out on the game's time
    engine::LogCapture log;
    Open(true);
    // The fixture's member and the namespace share the name engine. Before a double colon the
    // compiler looks only for namespaces and types, so both uses work side by side.
    ASSERT_TRUE(engine.RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "Driving"; }, 120.0));
    EXPECT_TRUE(log.Contains("Autoplay: the fuel stock is empty; buying a can"));
    // Zero is right after a purchase: the can bought brings the stock to 1 and the drive takes it
    // again.
    EXPECT_TRUE(log.Contains("Autoplay: fuel 0 left, loading the driving scene"));
    EXPECT_FALSE(log.Contains("Autoplay: cannot press"));
}

TEST_F(GarageSceneTest, WithNoCoinsAndNoFuelTheAutoplaySaysSoAndStaysInTheGarage) {
    // 40 coins are less than the cheapest car at 500 and the upgrade at 200, so the autoplay has
    // to turn down each purchase in turn.
    PrefsStore::SetInt(PrefKeys::MONEY_KEY, 40);
    PrefsStore::SetInt(PrefKeys::FUEL_KEY, 0);
    engine::LogCapture log;
    {
        // No rewarded ad ever comes, so the autoplay's ads for a can give nothing either.
        test_support::AdsThatFillNothing noAds;
        Open(true);
        engine.RunUntil([&] { return log.Contains("Autoplay: no fuel and no coins for it; staying in the garage"); },
                        400.0);
    }
    EXPECT_TRUE(log.Contains("Autoplay: no fuel and no coins for it; watching a rewarded ad for a fuel can"));
    EXPECT_TRUE(log.Contains("Autoplay: coins 40, fuel 0, owned cars 1/30"));
    EXPECT_TRUE(log.Contains("Autoplay: no car for sale within 40 coins"));
    EXPECT_TRUE(log.Contains("Autoplay: no upgrade within 40 coins"));
    EXPECT_TRUE(log.Contains("Autoplay: no fuel and no coins for it; staying in the garage"));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Garage");
    // The balance is untouched, so none of the refused purchases took coins.
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::MONEY_KEY), 40);
}

// Each panel of the garage's screens with the parts laid out on it: the panel lies inside the
// window, every part inside its panel, and no two cover each other.
struct LaidOutPanel {
    // A path that starts with the name of a canvas; the canvas alone is a valid panel too.
    std::string panel;
    std::vector<std::string> parts;
};

// Builds the 25 part names of the upgrade panel, five for each of five rows. Only the caption uses
// the upgrade's name, the rest use the row number: row 4 gives FUEL TANKLabel, Upgrade4Back,
// Level4, Price4 and Buy4. The order of the names must therefore match the rows.
std::vector<std::string> UpgradeRows() {
    std::vector<std::string> parts;
    const char* names[] = {"ENGINE", "SPEED", "BRAKE", "NITRO", "FUEL TANK"};
    for (int i = 0; i < 5; ++i)
        for (const std::string& part :
             {std::string(names[i]) + "Label", "Upgrade" + std::to_string(i) + "Back", "Level" + std::to_string(i),
              "Price" + std::to_string(i), "Buy" + std::to_string(i)})
            parts.push_back(part);
    return parts;
}

using test_support::Apart;
using test_support::Inside;
using test_support::ScreenSize;

// The garage on every shape and size of screen.
class GarageLayoutTest : public GarageSceneTest, public ::testing::WithParamInterface<ScreenSize> {
protected:
    // The garage laid out on a window of the size under test.
    void OpenOnTheScreen() {
        Open(false);
        // The size changes after the garage is open, so the layout has to follow a resize; the
        // frames after it give the layout time to do so before anything is measured.
        engine::Screen::SetShownSize(GetParam().width, GetParam().height);
        RunFrames(2);
    }
    // Taken from the parameter and not from the engine, so a resize that did not take effect shows
    // up as a mismatch.
    render::Rect Window() const { return GetParam().rect(); }
};

INSTANTIATE_TEST_SUITE_P(Screens, GarageLayoutTest, ::testing::ValuesIn(test_support::kScreenSizes),
                         test_support::SizeName);

// Whatever the window's shape, a dialog's dim cover reaches every edge of it: no lit strip of the
// garage shows, or takes presses, beside it.
TEST_P(GarageLayoutTest, EveryDialogDimsTheWholeWindow) {
    OpenOnTheScreen();
    std::vector<engine::GameObject*> covers;
    // Closed dialogs are included, as none of them has been opened at this point.
    for (ModalBackdrop* modal : engine::FindObjectsOfType<ModalBackdrop>(true)) covers.push_back(modal->backdrop.get());
    ASSERT_GE(covers.size(), 8u) << "the garage's notices, the store, the VIP pages, the rim window";
    // These covers are added by path, searching down from their canvas, because the screens may be
    // hidden. The consent dialog is its own cover, so it is named without a backdrop below it.
    for (const char* screen : {"OptionsScreen/Backdrop", "RegistrationScreen/Backdrop", "ConsentDialog"})
        covers.push_back(engine::GameObject::Find("MenuOverlayCanvas")->transform()->Find(screen)->gameObject());
    for (engine::GameObject* cover : covers) {
        ASSERT_NE(cover, nullptr);
        const render::Rect r = cover->GetComponent<ui::RectTransform>()->screenRect();
        // Being inside in both directions means the two rectangles match: the cover neither stops
        // short of an edge nor reaches past the window.
        EXPECT_TRUE(Inside(Window(), r) && Inside(r, Window())) << cover->name() << " dims only part of the window";
    }
}

// Dialogs stacked on purpose over a screen are layers of their own, checked as panels.
TEST_P(GarageLayoutTest, NoPanelOfTheGarageHasPartsCoveringEachOtherOrStickingOut) {
    OpenOnTheScreen();
    const std::string options = "MenuOverlayCanvas/OptionsScreen/Backdrop/Screen";
    // Parts are compared only within their own entry. The garage canvas is listed twice for that
    // reason: the main menu and the garage screen use the same space at different times, so
    // MainMenu/PlayButton is never held against Garage/PlayButton.
    const LaidOutPanel panels[] = {
        {"GarageCanvas",
         {"/MenuOverlayCanvas/SettingsButton",
          "TopBar/FuelCaption",
          "TopBar/Fuel",
          "TopBar/CoinsCaption",
          "TopBar/Coins",
          "MainMenu/Title",
          "MainMenu/Distance",
          "MainMenu/Missions",
          "MainMenu/Cars",
          "MainMenu/GarageButton",
          "MainMenu/PlayButton",
          "MainMenu/ProfileAvatar",
          "MainMenu/ProfileName",
          "MainMenu/ProfileButton",
          "MainMenu/RateUs",
          "MainMenu/StoreButton",
          "MainMenu/VipButton",
          "MainMenu/NoAdsButton",
          "MainMenu/HouseAdBanner",
          "MainMenu/HouseAdIcon"}},
        {"GarageCanvas",
         {"TopBar", "Garage/Classes", "Garage/MyCars", "Garage/Showroom", "Garage/Stats", "Garage/CarLists",
          "Garage/BackButton", "Garage/PlayButton", "Garage/UpgradesTab", "Garage/PaintTab", "Garage/SkinsTab",
          "Garage/RimsTab", "Garage/Upgrades", "BuyUI"}},
        {"GarageCanvas/TopBar", {"FuelCaption", "Fuel", "CoinsCaption", "Coins"}},
        {"GarageCanvas/Garage/Upgrades", UpgradeRows()},
        {"GarageCanvas/PurchaseFailedUI", {"Message", "OK", "CoinsAd"}},
        {"GarageCanvas/FreeFuelUI", {"Message", "OK", "BuyFuel", "FreeCanAd"}},
        {"GarageCanvas/BuyUI", {"Message", "Buy", "Close"}},
        {"GarageCanvas/RimPurchaseWindow", {"Offer", "Buy", "Close"}},
        {"GarageCanvas/VipPassPages", {"Page0", "Next", "Close"}},
        {"StoreCanvas/StorePanel",
         {"Title", "Pack0", "Pack1", "Pack2", "Pack3", "RemoveAds", "VipPass", "Restore", "Close"}},
        {options, {"Title", "GRAPHICSTab", "SOUNDTab", "CONTROLSTab", "Pages", "Close"}},
        {options + "/Pages/CONTROLS",
         {"THROTTLELabel",   "THROTTLE",         "BRAKELabel",  "BRAKE",       "STEER LEFTLabel",
          "STEER LEFT",      "STEER RIGHTLabel", "STEER RIGHT", "ENGINELabel", "ENGINE",
          "HAND BRAKELabel", "HAND BRAKE",       "NITROLabel",  "NITRO",       "GEAR UPLabel",
          "GEAR UP",         "GEAR DOWNLabel",   "GEAR DOWN",   "Defaults",    "Hint"}},
        {options + "/Pages/GRAPHICS",
         {"QUALITYLabel", "QUALITY", "RESOLUTIONLabel", "RESOLUTION", "TEXTURESLabel", "TEXTURES", "ANTI-ALIASINGLabel",
          "ANTI-ALIASING", "VERTICAL SYNCLabel", "VERTICAL SYNC", "QualityNotification"}},
        {options + "/Pages/SOUND",
         {"VolumeLabel", "Volume", "MUSICLabel", "MUSIC", "SOUNDLabel", "SOUND", "AMBIENCELabel", "AMBIENCE"}},
        {"MenuOverlayCanvas/RegistrationScreen/Backdrop/Screen",
         {"Title", "Name", "Error", "Avatars", "Confirm", "Close"}},
        {"MenuOverlayCanvas/ConsentDialog/Panel", {"Title", "Text", "AcceptPrivacy", "AcceptTerms"}},
    };
    for (const LaidOutPanel& laidOut : panels) {
        SCOPED_TRACE(laidOut.panel);
        // From the canvas down, so that a hidden panel is found too.
        const size_t slash = laidOut.panel.find('/');
        engine::GameObject* canvas = engine::GameObject::Find(laidOut.panel.substr(0, slash));
        ASSERT_NE(canvas, nullptr);
        engine::Transform* found = slash == std::string::npos
                                       ? canvas->transform()
                                       : canvas->transform()->Find(laidOut.panel.substr(slash + 1));
        ASSERT_NE(found, nullptr);
        engine::GameObject* panel = found->gameObject();
        const render::Rect outline = panel->GetComponent<ui::RectTransform>()->screenRect();
        EXPECT_TRUE(Inside(outline, Window())) << "the panel is not wholly in the window";
        // The path is kept beside each rectangle so that a failure can name both parts.
        std::vector<std::pair<std::string, render::Rect>> placed;
        for (const std::string& path : laidOut.parts) {
            // "/Canvas/..." names a part on another canvas that shares the panel's screen.
            engine::Transform* part = path.front() == '/' ? engine::GameObject::Find(path.substr(1))->transform()
                                                          : panel->transform()->Find(path);
            ASSERT_NE(part, nullptr) << path;
            const render::Rect r = part->gameObject()->GetComponent<ui::RectTransform>()->screenRect();
            EXPECT_TRUE(Inside(r, outline)) << path << " sticks out of its panel";
            placed.emplace_back(path, r);
        }
        // Starting at i + 1 checks each pair once and never a part against itself: the three parts
        // of BuyUI make three pairs.
        for (size_t i = 0; i < placed.size(); ++i)
            for (size_t j = i + 1; j < placed.size(); ++j)
                EXPECT_TRUE(Apart(placed[i].second, placed[j].second))
                    << placed[i].first << " and " << placed[j].first << " cover each other";
    }
}

TEST_F(GarageSceneTest, ACarForSaleShowsItsPriceOnItsCardAndAnOwnedCarNone) {
    Open(false);
    MenuManager* garage = Garage();
    ASSERT_NE(garage, nullptr);
    ASSERT_GE(garage->CarsUI.size(), 2u);
    // The price is on the card's lock, which shows while the car is for sale.
    auto shownPrice = [](CarUiButton* card) {
        engine::Transform* lock = card->transform()->Find("Lock");
        engine::Transform* text = lock ? lock->Find("Price") : nullptr;
        // A text that matches neither expectation below, so a card without its label fails instead
        // of passing for an owned car with no price.
        if (!text) return std::string("(no price label)");
        // Only the lock's own switch is asked, because the card list as a whole is still hidden
        // behind the main menu. The label may keep its text under a hidden lock, which counts as
        // no price shown.
        return lock->gameObject()->activeSelf() ? text->gameObject()->GetComponent<ui::Text>()->text : std::string();
    };
    EXPECT_EQ(shownPrice(garage->CarsUI[0].get()), "") << "the starter car is the player's";
    // The card shows plain digits, without the comma used for the balance.
    EXPECT_EQ(shownPrice(garage->CarsUI[1].get()), std::to_string(garage->Cars[1]->CarPrice));
}

TEST_F(GarageSceneTest, WhileANoticeIsUpAPressOnTheGarageUnderItDoesNotReachIt) {
    ReturningPlayer();
    Open(false);
    MenuManager* garage = Garage();
    ASSERT_NE(garage, nullptr);
    engine::GameObject::Find("GarageCanvas/MainMenu/GarageButton")->GetComponent<ui::Button>()->Click();
    RunFrames(2);
    ui::Button* classB = garage->ClassesButtons[1]->GetComponent<ui::Button>();
    int pressed = 0;
    // A listener of the test's own is added beside the button's existing ones, so presses are
    // counted directly and not guessed from a change of class.
    classB->onClick.AddListener([&pressed] { ++pressed; });
    // Measured once, so both presses go to exactly the same spot.
    const engine::Vector2 at = classB->GetComponent<ui::RectTransform>()->screenRect().center();
    auto click = [&] { test_support::MouseClick(engine, at); };
    // The notice is switched on directly, with no failed purchase needed to bring it up.
    garage->PurchaseFailedUI->SetActive(true);
    click();
    EXPECT_EQ(pressed, 0) << "the notice's cover takes the press";
    // This click goes straight to the button and not through the pointer, so it works wherever the
    // OK button lies.
    garage->PurchaseFailedUI->transform()->Find("OK")->gameObject()->GetComponent<ui::Button>()->Click();
    EXPECT_FALSE(garage->PurchaseFailedUI->activeSelf());
    click();
    // This also proves the first result: the same spot does reach the button, so the earlier 0
    // came from the cover and not from a press that missed.
    EXPECT_EQ(pressed, 1) << "once the notice is closed, its cover goes with it";
}

}  // namespace
