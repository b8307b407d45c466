// A player's saved database as this build writes it, kept in the tree so that a later build that
// reads it otherwise (a renamed key, a value stored as another type, a reader that mends what it
// should keep) fails here instead of resetting players' coins, cars and settings.
//
// tests/fixtures/saves/player-save.sqlite3 was written once with `brimvale-tool prefs set` and is
// never regenerated: it stands for the saves already on players' phones.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/CarObject.h"
#include "core/MissionProgress.h"
#include "core/PrefsStore.h"
#include "core/SavedKeys.h"
#include "driving/DriveCalculator.h"
#include "driving/InputSystem.h"
#include "driving/MobileControllerType.h"
#include "garage/CarSkins.h"
#include "platform/engine/CalendarClock.h"
#include "platform/input/KeyBindings.h"
#include "platform/legacy/CarSelector.h"
#include "platform/legacy/ColorLoader.h"
#include "platform/legacy/ItemShop.h"
#include "platform/legacy/UpgradeShop.h"
#include "platform/legacy/VehicleController.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqliteStorage.h"
#include "purchases/PurchaseLedger.h"
#include "settings/KeyBindingSettings.h"
#include "settings/PrivacyPolicy.h"
#include "settings/RegistrationManager.h"
#include "support/EngineTest.h"
#include "support/ScratchDir.h"

namespace {

using legacy::UpgradeShop;

// Every entry of the fixture, as "key type value".
const std::vector<std::string> kSaved = {
    "2Ring1 int 3",
    "2Ring4 int 3",
    "2RingID int 4",
    "AdRemoved string true",
    "AdRemovedWithIAP string true",
    "AmbientSound int 3",
    "AntiAliasing int 2",
    "Brake2 int 1",
    "CarColor2 int 1",
    "CarID int 2",
    "Coins int 48210",
    "ControlType int 1",
    "DASDWGGGW float 123456.75",
    "Engine2 int 4",
    "FuelTank2 int 3",
    "KeyBindingThrottle string W",
    "LevelID int 0",
    "LevelXP int 1450",
    "Nitro2 int 10",
    "PassedLevels int 7",
    "Quality int 3",
    "Resolution int 2",
    "ShowFPS int 1",
    "Speed2 int 2",
    "TextureSampler int 1",
    "TotalCollisions int 31",
    "TotalFailed int 2",
    "TotalPassed int 7",
    "ZVBCCUID string ana lúcia",
    "ZVBCCUSER string Ana Lúcia",
    "ZVBTS string 2026-12-28T09:15:00",
    "ZVBTSASDAW string 2027-01-02T18:40:05",
    "btnmusictoggle string false",
    "btnsoundtoggle string true",
    "car_harbor_gt string true",
    "car_marlin_hatch string false",
    "car_tern string false",
    "car_ternbody int 1",
    "cmaskdlwai int 1",
    "cmcmcmascajs8 int 7",
    "cs2sku1 string true",
    "cs2sku3 string false",
    "currentController int 2",
    "currentring int 4",
    "cvxdevzvev int 3",
    "iap_granted_GPA.3321-0455-1177-04021 string true",
    "lastunlockedDistence float 100000",
    "maskdalwppqqs string true",
    "sdagw3gaz int 4",
    "sdnjasdw int 2",
    "skin2 int 3",
    "skldalwpw string true",
    "sub_vipdriver string false",
    "unlockedkeys0 string car_aurora_e",
    "unlockedkeys1 string car_tempest",
    "vSync int 3",
    "vip_driver string false",
};

// Opens a private copy of the saved database and installs it as the game's preferences, so the
// tests read it through the same classes the game uses. The store is also kept under its own type,
// because listing every entry goes around those readers.
class PlayerSaveTest : public EngineTest {
protected:
    PlayerSaveTest() {
        // A copy: opening a database may write to it (its log, its checkpoints).
        std::filesystem::copy_file(
            std::filesystem::path(BRIMVALE_SOURCE_DIR) / "tests/fixtures/saves/player-save.sqlite3",
            dir / "prefs.sqlite3");
        storage = std::make_shared<prefs::SqliteStorage>(dir / "prefs.sqlite3");
        prefs::PlayerPrefs::Install(storage);
    }
    // The engine is shut down while the database is still installed, so a component that touches
    // its preferences on the way out still finds them. Only then is the store taken away, before
    // the next test installs its own.
    ~PlayerSaveTest() override {
        engine.Shutdown();
        prefs::PlayerPrefs::Install(nullptr);
    }

    // Writes each stored entry in the form used by kSaved. The result is compared as a whole list,
    // so the order counts too: keys are sorted by byte, with digits first, then capitals, then
    // small letters.
    std::vector<std::string> Entries() {
        std::vector<std::string> entries;
        for (const prefs::KeyInfo& k : storage->Keys())
            entries.push_back(k.key + " " + prefs::Storage::TypeName(k.type) + " " + k.text);
        return entries;
    }

    // An entry with the given key, enough to ask for its lock. No frame is run in this test, so
    // the car has no body or skins to set up.
    CarObject* Car(const std::string& key) {
        CarObject* car = Make(key)->AddComponent<CarObject>();
        car->PrefsKey = key;
        return car;
    }

    // Declared before the store so that it is destroyed after it: members go in reverse order, and
    // the database should be closed before its directory goes.
    test_support::ScratchDir dir{"brimvale-player-save"};
    std::shared_ptr<prefs::SqliteStorage> storage;
};

// Where a reader takes a default, several checks pass one that differs from the saved value, so a
// renamed key cannot pass by falling back to it. Booleans are saved as the strings "true" and
// "false", and numbers as int or float, so a reader that expects another type shows up here as
// well.
TEST_F(PlayerSaveTest, TheGamesReadersFindEveryValueOfTheSave) {
    // Progress and money.
    EXPECT_EQ(SavedKeys::Coins.Read(), 48210);
    // The save holds 48210 only once, under "Coins", so both readers must go to that one entry.
    EXPECT_EQ(SavedKeys::CoinsInGarage.Read(), 48210);
    EXPECT_EQ(SavedKeys::FuelGallons.Read(), 3);
    EXPECT_EQ(MissionProgress::Next(), 7);
    EXPECT_EQ(SavedKeys::SelectedCar.Read(), 2);
    EXPECT_EQ(SavedKeys::PlayMode.Read(), 1);
    // Exact comparison is right here: 123456.75 needs only 19 binary digits, fewer than the 24 a
    // float holds, so nothing is rounded.
    EXPECT_EQ(SavedKeys::TotalDriven.Read(), 123456.75f);
    EXPECT_EQ(PrefsStore::GetFloat(DriveCalculator::kLastUnlockedKey), 100000.0f);

    // Purchases.
    EXPECT_TRUE(SavedKeys::AdsRemoved.Read());
    EXPECT_TRUE(SavedKeys::AdsRemovedByPurchase.Read());
    EXPECT_FALSE(SavedKeys::VipPass.Read());
    // The saved value is false and the default true, so this passes only if the entry is really
    // found.
    EXPECT_FALSE(PrefsStore::ReadBool("sub_vipdriver", true));
    // The list is saved as one entry per item, with the index added to the name: "unlockedkeys0"
    // and "unlockedkeys1".
    EXPECT_EQ(PrefsStore::GetListStrings("unlockedkeys"), (std::vector<std::string>{"car_aurora_e", "car_tempest"}));
    EXPECT_TRUE(PrefsStore::HasKey(PurchaseLedger::GrantKey("GPA.3321-0455-1177-04021")));

    // The player and the day's rewards.
    EXPECT_TRUE(PrivacyPolicy::PrivacyAccepted());
    EXPECT_TRUE(PrivacyPolicy::TermsAccepted());
    EXPECT_TRUE(RegistrationManager::IsUserRegistered());
    // The accented letter must come through the database unchanged. The save also holds the name
    // in small letters under another key, and the reader must return this spelling.
    EXPECT_EQ(RegistrationManager::CurrentUserName(), "Ana Lúcia");
    EXPECT_EQ(RegistrationManager::CurrentAvatar(), 4);
    EXPECT_EQ(SavedKeys::WeeklyRewardTime.Read(), "2026-12-28T09:15:00");
    // The text must also still parse as a time, since a stamp that cannot be read is of no use for
    // working out when a reward is due.
    EXPECT_TRUE(engine::CalendarClock::Parse(SavedKeys::WeeklyRewardTime.Read()));
    EXPECT_TRUE(engine::CalendarClock::Parse(SavedKeys::DailyRewardTime.Read()));

    // Cars: owned, locked, never bought; the skins, upgrades, rims and colour of car 2.
    EXPECT_FALSE(Car("car_tern")->StoredLock());
    EXPECT_FALSE(Car("car_marlin_hatch")->StoredLock());
    // This car has an entry that says locked, while the next one has no entry at all; both must
    // read as locked.
    EXPECT_TRUE(Car("car_harbor_gt")->StoredLock());
    EXPECT_TRUE(Car("car_kestrel")->StoredLock());
    EXPECT_EQ(PrefsStore::GetInt("car_ternbody"), 1);
    EXPECT_EQ(PrefsStore::GetInt(CarSkins::ChosenKey(2)), 3);
    // The defaults are the opposite of what is saved: "cs2sku3" holds false, meaning unlocked, and
    // "cs2sku1" holds true.
    EXPECT_FALSE(PrefsStore::ReadBool(CarSkins::LockKey(2, 3), true));
    EXPECT_TRUE(PrefsStore::ReadBool(CarSkins::LockKey(2, 1), false));
    const std::pair<UpgradeShop::Upgrade, int> levels[] = {
        {UpgradeShop::Upgrade::Engine, 4}, {UpgradeShop::Upgrade::Speed, 2},    {UpgradeShop::Upgrade::Brake, 1},
        {UpgradeShop::Upgrade::Nitro, 10}, {UpgradeShop::Upgrade::FuelTank, 3},
    };
    // Levels are saved per car, with the car's number after the upgrade's name: "Engine2" holds 4
    // for car 2.
    for (const auto& [upgrade, level] : levels) EXPECT_EQ(UpgradeShop::StoredLevel(upgrade, 2), level);
    auto* shop = Make("Shop")->AddComponent<legacy::ItemShop>();
    // Rims 1 and 4 of car 2 have the entries "2Ring1" and "2Ring4", both holding 3. Rim 2 has none
    // and so counts as not bought.
    EXPECT_TRUE(shop->IsRingBought(2, 1));
    EXPECT_TRUE(shop->IsRingBought(2, 4));
    EXPECT_FALSE(shop->IsRingBought(2, 2));
    EXPECT_EQ(PrefsStore::GetInt(legacy::ItemShop::RingIdKey(2)), 4);
    EXPECT_EQ(SavedKeys::ShownRim.Read(), 4);
    EXPECT_EQ(legacy::CarSelector::CarID(), 2);
    EXPECT_EQ(PrefsStore::GetInt(legacy::ColorLoader::ColorKey(2)), 1);

    // Settings and the older helpers' counters.
    EXPECT_EQ(SavedKeys::Quality.Read(), 3);
    EXPECT_EQ(SavedKeys::Resolution.Read(), 2);
    EXPECT_EQ(SavedKeys::TextureSampler.Read(), 1);
    EXPECT_EQ(SavedKeys::AntiAliasing.Read(), 2);
    EXPECT_EQ(SavedKeys::VSync.Read(), 3);
    EXPECT_EQ(SavedKeys::AmbientSound.Read(), 3);
    // Music is saved as off and sound as on, so a mix-up of the two keys would fail both checks.
    EXPECT_FALSE(SavedKeys::MusicOn.Read());
    EXPECT_TRUE(SavedKeys::SoundOn.Read());
    EXPECT_EQ(PrefsStore::GetInt("ShowFPS"), 1);
    EXPECT_EQ(KeyBindingSettings::Load().Key(input::DriveAction::Throttle), input::KeyCode::W);
    EXPECT_EQ(PrefsStore::GetInt(MobileControllerType::kControllerKey, MobileControllerType::kDefaultController), 2);
    EXPECT_EQ(PrefsStore::GetInt(InputSystem::kControlTypeKey), 1);
    // The saved level is 0, which a missing entry could also give; the default of -1 tells the two
    // apart.
    EXPECT_EQ(PrefsStore::GetInt("LevelID", -1), 0);
    EXPECT_EQ(PrefsStore::GetInt(legacy::VehicleController::kTotalPassed), 7);
    EXPECT_EQ(PrefsStore::GetInt(legacy::VehicleController::kTotalFailed), 2);
    EXPECT_EQ(PrefsStore::GetInt(legacy::VehicleController::kPassedLevels), 7);
    EXPECT_EQ(PrefsStore::GetInt(legacy::VehicleController::kTotalCollisions), 31);
    EXPECT_EQ(PrefsStore::GetInt(legacy::VehicleController::kLevelXP), 1450);

    // Reading changed nothing: every entry is there as it was saved, and no other.
    EXPECT_EQ(Entries(), kSaved);
}

}  // namespace
