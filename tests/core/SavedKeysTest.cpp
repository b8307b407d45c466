/*
 * Holds the saved format to literal strings at three levels: the constants of the two key
 * registries, the SavedValue objects in SavedKeys, and the keys that classes build from numbers or
 * names. SavedValue checks run against a MemoryStorage installed in PlayerPrefs: read while
 * absent, write, read back, then compare the raw entry. The installed storage is shared by the
 * whole process, so the tests that install one also remove it. A mismatch here means that values
 * in existing saves would no longer be found or understood.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/CarObject.h"
#include "core/PrefKeys.h"
#include "core/PrefKeysManager.h"
#include "core/SavedKeys.h"
#include "driving/DriveCalculator.h"
#include "driving/InputSystem.h"
#include "driving/MobileControllerType.h"
#include "garage/CarSkins.h"
#include "platform/legacy/CarSelector.h"
#include "platform/legacy/ColorLoader.h"
#include "platform/legacy/ItemShop.h"
#include "platform/legacy/UpgradeShop.h"
#include "platform/legacy/VehicleController.h"
#include "platform/prefs/MemoryStorage.h"
#include "platform/prefs/PlayerPrefs.h"
#include "support/EngineTest.h"

// The key strings, types and defaults are the saved format: a player's coins, fuel, cars and
// settings are found under them, so every one is fixed here letter by letter, written out as
// players' saves hold them rather than taken from the code under test.
namespace {

using TavriPlugins::PrefKeysManager;

// Because actual is a std::string, comparing it with stored compares characters, not pointers. The
// name only serves to identify the row in a failure message.
struct KeyString {
    const char* name;
    const std::string& actual;
    const char* stored;
};

TEST(SavedKeys, EveryRegistryKeyIsTheStringPlayersSavesHold) {
    // Several strings appear under both registries, such as "ZVBFSTME" and "ZVBTS", so both
    // classes address the same entry and changing one side alone would split it. Similar names do
    // not imply the same entry, though: MONEY_KEY is "Coins" while ASSET_COINS_KEY is
    // "ASCNKASC83". The table is kept by hand, so a new constant is covered only once it has a
    // row.
    const KeyString keys[] = {
        {"PrefKeys::TERMSNCONDITIONS_KEY", PrefKeys::TERMSNCONDITIONS_KEY, "maskdalwppqqs"},
        {"PrefKeys::PRIVACY_KEY", PrefKeys::PRIVACY_KEY, "skldalwpw"},
        {"PrefKeys::FIRST_TIME_KEY", PrefKeys::FIRST_TIME_KEY, "ZVBFSTME"},
        {"PrefKeys::TIME_STAMP_KEY", PrefKeys::TIME_STAMP_KEY, "ZVBTS"},
        {"PrefKeys::MONEY_KEY", PrefKeys::MONEY_KEY, "Coins"},
        {"PrefKeys::CURRENT_USER_NAME_KEY", PrefKeys::CURRENT_USER_NAME_KEY, "ZVBCCUSER"},
        {"PrefKeys::CURRENT_USER_ID_KEY", PrefKeys::CURRENT_USER_ID_KEY, "ZVBCCUID"},
        {"PrefKeys::CURRENT_MODE_KEY", PrefKeys::CURRENT_MODE_KEY, "cmaskdlwai"},
        {"PrefKeys::CURRENT_CAR_KEY", PrefKeys::CURRENT_CAR_KEY, "sdnjasdw"},
        {"PrefKeys::CURRENT_MISSION_KEY", PrefKeys::CURRENT_MISSION_KEY, "cmcmcmascajs8"},
        {"PrefKeys::TOTAL_DRIVEN_KEY", PrefKeys::TOTAL_DRIVEN_KEY, "DASDWGGGW"},
        {"PrefKeys::FUEL_KEY", PrefKeys::FUEL_KEY, "cvxdevzvev"},
        {"PrefKeys::ST_SOUNDS_KEY", PrefKeys::ST_SOUNDS_KEY, "ZVBSTSND"},
        {"PrefKeys::ST_MUSIC_KEY", PrefKeys::ST_MUSIC_KEY, "ZVBSTMCSK"},
        {"PrefKeys::ST_VOLUME_KEY", PrefKeys::ST_VOLUME_KEY, "ZVBSTVLMK"},
        {"PrefKeys::ST_QUALITY_KEY", PrefKeys::ST_QUALITY_KEY, "ZVBQLTYK"},
        {"PrefKeys::ST_RESOLUTION_KEY", PrefKeys::ST_RESOLUTION_KEY, "ZVBSRCRSLK"},
        {"PrefKeys::ST_STAY_AWAKE_KEY", PrefKeys::ST_STAY_AWAKE_KEY, "ZVBSTSTYAWK"},
        {"PrefKeys::ST_TARGET_FPS_KEY", PrefKeys::ST_TARGET_FPS_KEY, "ZVBTRGFPSK"},
        {"PrefKeys::ST_SHOW_FPS_KEY", PrefKeys::ST_SHOW_FPS_KEY, "ZVBSHFPSOSRC"},

        {"PrefKeysManager::ADS_KEY", PrefKeysManager::ADS_KEY, "AdRemoved"},
        {"PrefKeysManager::VIP_KEY", PrefKeysManager::VIP_KEY, "vip_driver"},
        {"PrefKeysManager::ASSET_XP_KEY", PrefKeysManager::ASSET_XP_KEY, "VCAKLJCW8S"},
        {"PrefKeysManager::ASSET_MONEY_KEY", PrefKeysManager::ASSET_MONEY_KEY, "CANKLSN8"},
        {"PrefKeysManager::ASSET_DIAMONDS_KEY", PrefKeysManager::ASSET_DIAMONDS_KEY, "CAMSCBNI9"},
        {"PrefKeysManager::ASSET_COINS_KEY", PrefKeysManager::ASSET_COINS_KEY, "ASCNKASC83"},
        {"PrefKeysManager::ASSET_BUNDLES_KEY", PrefKeysManager::ASSET_BUNDLES_KEY, "CXCZFDF35S"},
        {"PrefKeysManager::ASSET_BOXES_KEY", PrefKeysManager::ASSET_BOXES_KEY, "ASCAKN292"},
        {"PrefKeysManager::ASSET_KEYS_KEY", PrefKeysManager::ASSET_KEYS_KEY, "ADSDN23H"},
        {"PrefKeysManager::ASSET_POINTS_KEY", PrefKeysManager::ASSET_POINTS_KEY, "MNLAN8ASD2W"},
        {"PrefKeysManager::ASSET_METERS_KEY", PrefKeysManager::ASSET_METERS_KEY, "AFSNASNF2"},
        {"PrefKeysManager::FIRST_TIME_KEY", PrefKeysManager::FIRST_TIME_KEY, "ZVBFSTME"},
        {"PrefKeysManager::TIME_STAMP_KEY", PrefKeysManager::TIME_STAMP_KEY, "ZVBTS"},
        {"PrefKeysManager::TIME_STAMP_DAILY_KEY", PrefKeysManager::TIME_STAMP_DAILY_KEY, "ZVBTSASDAW"},
        {"PrefKeysManager::CURRENT_WEAPON_KEY", PrefKeysManager::CURRENT_WEAPON_KEY, "ZVBCCWPN"},
        {"PrefKeysManager::CURRENT_USER_NAME_KEY", PrefKeysManager::CURRENT_USER_NAME_KEY, "ZVBCCUSER"},
        {"PrefKeysManager::CURRENT_USER_ID_KEY", PrefKeysManager::CURRENT_USER_ID_KEY, "ZVBCCUID"},
        {"PrefKeysManager::CURRENT_USER_AVATAR_KEY", PrefKeysManager::CURRENT_USER_AVATAR_KEY, "sdagw3gaz"},
        {"PrefKeysManager::GP_KILLS_KEY", PrefKeysManager::GP_KILLS_KEY, "ZVBKILK"},
        {"PrefKeysManager::GP_HOSTAGES_KEY", PrefKeysManager::GP_HOSTAGES_KEY, "ZVBHSTG"},
        {"PrefKeysManager::GP_OBJ_DESTROYED_KEY", PrefKeysManager::GP_OBJ_DESTROYED_KEY, "ZVBHOBJDST"},
        {"PrefKeysManager::GP_VEH_DESTROYED_KEY", PrefKeysManager::GP_VEH_DESTROYED_KEY, "ZVBVEHDST"},
        {"PrefKeysManager::GP_HEAD_SHOTS_KEY", PrefKeysManager::GP_HEAD_SHOTS_KEY, "ZVBHSKO"},
        {"PrefKeysManager::GP_DISTANCE_SHOTS_KEY", PrefKeysManager::GP_DISTANCE_SHOTS_KEY, "ZVBDISSHOT"},
        {"PrefKeysManager::GP_SNIPER_SHOTS_KEY", PrefKeysManager::GP_SNIPER_SHOTS_KEY, "ZVBSNIKE"},
        {"PrefKeysManager::GP_TIME_PLAYED_KEY", PrefKeysManager::GP_TIME_PLAYED_KEY, "ZVBTMPLD"},
        {"PrefKeysManager::GP_ACHIEVEMENTS_KEY", PrefKeysManager::GP_ACHIEVEMENTS_KEY, "ZVBTACHMNT"},
        {"PrefKeysManager::GP_PERCENTAGE_KEY", PrefKeysManager::GP_PERCENTAGE_KEY, "ZVBGCMPPCT"},
        {"PrefKeysManager::GP_MISSIONS_KEY", PrefKeysManager::GP_MISSIONS_KEY, "ZVBGPCMISS"},
        {"PrefKeysManager::GP_MISSIONS_SINGLE_PLAY_KEY", PrefKeysManager::GP_MISSIONS_SINGLE_PLAY_KEY, "ZVBGPCMISSPP"},
        {"PrefKeysManager::ST_SOUNDS_KEY", PrefKeysManager::ST_SOUNDS_KEY, "ZVBSTSND"},
        {"PrefKeysManager::ST_MUSIC_KEY", PrefKeysManager::ST_MUSIC_KEY, "ZVBSTMCSK"},
        {"PrefKeysManager::ST_VOLUME_KEY", PrefKeysManager::ST_VOLUME_KEY, "ZVBSTVLMK"},
        {"PrefKeysManager::ST_QUALITY_KEY", PrefKeysManager::ST_QUALITY_KEY, "ZVBQLTYK"},
        {"PrefKeysManager::ST_RESOLUTION_KEY", PrefKeysManager::ST_RESOLUTION_KEY, "ZVBSRCRSLK"},
        {"PrefKeysManager::ST_STAY_AWAKE_KEY", PrefKeysManager::ST_STAY_AWAKE_KEY, "ZVBSTSTYAWK"},
        {"PrefKeysManager::ST_TARGET_FPS_KEY", PrefKeysManager::ST_TARGET_FPS_KEY, "ZVBTRGFPSK"},
        {"PrefKeysManager::ST_SHOW_FPS_KEY", PrefKeysManager::ST_SHOW_FPS_KEY, "ZVBSHFPSOSRC"},
        {"PrefKeysManager::CT_SENSTIVITY_MOVE_KEY", PrefKeysManager::CT_SENSTIVITY_MOVE_KEY, "ZVBCTSNTMV"},
        {"PrefKeysManager::CT_SENSTIVITY_LOOK_KEY", PrefKeysManager::CT_SENSTIVITY_LOOK_KEY, "ZVBCTSNTLKK"},
        {"PrefKeysManager::CT_AUTO_FIRE_KEY", PrefKeysManager::CT_AUTO_FIRE_KEY, "ZVBATFR"},
        {"PrefKeysManager::CT_LEFTSHOOT_BTN_KEY", PrefKeysManager::CT_LEFTSHOOT_BTN_KEY, "ZVBLFTSHBTN"},
        {"PrefKeysManager::CT_CROSSHAIR_COLOR_KEY", PrefKeysManager::CT_CROSSHAIR_COLOR_KEY, "ZVBCRSHCLR"},
        {"PrefKeysManager::WP_RANGE_UPGRADE", PrefKeysManager::WP_RANGE_UPGRADE, "ZVBWPUGRDRNG"},
        {"PrefKeysManager::WP_DAMAGE_UPGRADE", PrefKeysManager::WP_DAMAGE_UPGRADE, "ZVBWPUGRDDMG"},
        {"PrefKeysManager::WP_ACCURACY_UPGRADE", PrefKeysManager::WP_ACCURACY_UPGRADE, "ZVBWPUGRDACRC"},
    };
    // EXPECT lets the loop carry on after a mismatch, so one run reports every wrong key.
    for (const KeyString& k : keys) EXPECT_EQ(k.actual, k.stored) << k.name;
}

class SavedValueTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { prefs::PlayerPrefs::Install(nullptr); }

    // Makes a new storage and installs it in the same step. Without the second half, PlayerPrefs
    // would go on using the old object while the test looked at the new one.
    void Reset() {
        storage = std::make_shared<prefs::MemoryStorage>();
        prefs::PlayerPrefs::Install(storage);
    }

    // The one entry the storage holds after a write, as "key type text".
    std::string Stored() {
        const auto keys = storage->Keys();
        // Any count but one yields a text such as "0 entries" or "2 entries", which matches no
        // expected entry and shows the count in the failure. This is how a write that touches a
        // second key is caught.
        if (keys.size() != 1) return std::to_string(keys.size()) + " entries";
        return keys[0].key + " " + prefs::Storage::TypeName(keys[0].type) + " " + keys[0].text;
    }

    // Reads the absent value, writes `sample` and sees how it was stored.
    template <typename T>
    void Check(const char* name, const SavedValue<T>& value, const char* key, const T& fallback, const T& sample,
               const std::string& stored) {
        SCOPED_TRACE(name);
        // Needed because values can share a key: after Coins has written 1234, CoinsInGarage would
        // read 1234 and not its default of 1000.
        Reset();
        EXPECT_EQ(value.Key(), key);
        // Has to come before the write, as this is the only moment the entry is absent.
        EXPECT_EQ(value.Read(), fallback);
        value.Write(sample);
        // The samples passed in differ from their fallbacks, so this cannot pass on the default
        // alone.
        EXPECT_EQ(value.Read(), sample);
        // Reading back is not enough, since a changed key or type could still round-trip; the raw
        // entry shows what a save really holds.
        EXPECT_EQ(Stored(), stored);
    }

    std::shared_ptr<prefs::MemoryStorage> storage;
};

// Each shared value's key, the type it is stored as and what an absent one reads as, per reader
// where two readers differ (the garage's coins).
TEST_F(SavedValueTest, EachSharedValueHasItsKeyTypeAndEachReadersDefault) {
    // The type argument is spelled out so that literals convert to it. Left to deduction, a string
    // literal would clash with SavedValue<std::string>.
    Check<std::int32_t>("Coins", SavedKeys::Coins, "Coins", 0, 1234, "Coins int 1234");
    // Same entry as Coins but another default: with nothing stored, the garage reads 1000 where
    // the other reader gets 0. Once a number is written, both see it.
    Check<std::int32_t>("CoinsInGarage", SavedKeys::CoinsInGarage, "Coins", 1000, 7, "Coins int 7");
    EXPECT_EQ(SavedKeys::kStartingCoins, 1000);
    // An absent entry reads as 5 gallons, so a missing key and a stored 0 mean different things.
    Check<std::int32_t>("FuelGallons", SavedKeys::FuelGallons, "cvxdevzvev", 5, 2, "cvxdevzvev int 2");
    Check<std::int32_t>("NextMission", SavedKeys::NextMission, "cmcmcmascajs8", 0, 3, "cmcmcmascajs8 int 3");
    Check<std::int32_t>("SelectedCar", SavedKeys::SelectedCar, "sdnjasdw", 0, 4, "sdnjasdw int 4");
    Check<std::int32_t>("PlayMode", SavedKeys::PlayMode, "cmaskdlwai", 0, 1, "cmaskdlwai int 1");
    // 1500.5 is exact in a float, so both the equality and the stored text are dependable.
    Check<float>("TotalDriven", SavedKeys::TotalDriven, "DASDWGGGW", 0.0f, 1500.5f, "DASDWGGGW float 1500.5");
    Check<bool>("AdsRemoved", SavedKeys::AdsRemoved, "AdRemoved", false, true, "AdRemoved string true");
    // A separate entry from "AdRemoved", so setting one of the two flags does not set the other.
    Check<bool>("AdsRemovedByPurchase", SavedKeys::AdsRemovedByPurchase, "AdRemovedWithIAP", false, true,
                "AdRemovedWithIAP string true");
    // Booleans are kept as string entries holding a word, not as numbers; an int entry under such
    // a key would read as absent.
    Check<bool>("VipPass", SavedKeys::VipPass, "vip_driver", false, true, "vip_driver string true");
    Check<std::string>("DailyRewardTime", SavedKeys::DailyRewardTime, "ZVBTSASDAW", "", "2027-01-02T10:00:00",
                       "ZVBTSASDAW string 2027-01-02T10:00:00");
    // The weekly time uses the plain "ZVBTS" and the daily one the longer "ZVBTSASDAW". Swapping
    // them would make each reward read the other's time.
    Check<std::string>("WeeklyRewardTime", SavedKeys::WeeklyRewardTime, "ZVBTS", "", "2027-01-02T10:00:00",
                       "ZVBTS string 2027-01-02T10:00:00");
    // Music and sound count as on until something is stored, so the sample here is false.
    Check<bool>("MusicOn", SavedKeys::MusicOn, "btnmusictoggle", true, false, "btnmusictoggle string false");
    Check<bool>("SoundOn", SavedKeys::SoundOn, "btnsoundtoggle", true, false, "btnsoundtoggle string false");
    Check<std::int32_t>("AmbientSound", SavedKeys::AmbientSound, "AmbientSound", 0, 3, "AmbientSound int 3");
    // Stored under "Quality", not under the "ZVBQLTYK" of the registries' ST_QUALITY_KEY;
    // Resolution differs from its registry key in the same way. These are separate entries, so one
    // cannot stand in for the other.
    Check<std::int32_t>("Quality", SavedKeys::Quality, "Quality", 0, 4, "Quality int 4");
    Check<std::int32_t>("Resolution", SavedKeys::Resolution, "Resolution", 0, 4, "Resolution int 4");
    Check<std::int32_t>("TextureSampler", SavedKeys::TextureSampler, "TextureSampler", 0, 1, "TextureSampler int 1");
    Check<std::int32_t>("AntiAliasing", SavedKeys::AntiAliasing, "AntiAliasing", 0, 2, "AntiAliasing int 2");
    // The stored key begins with a small v, unlike the member's name.
    Check<std::int32_t>("VSync", SavedKeys::VSync, "vSync", 0, 3, "vSync int 3");
    Check<std::int32_t>("ShownRim", SavedKeys::ShownRim, "currentring", 0, 2, "currentring int 2");
}

// Adding starts an absent number from 0, not from a reader's default, as the store's own add
// helpers do: a first fuel can on a fresh install is 1 gallon added to nothing stored.
TEST_F(SavedValueTest, AddingToAnAbsentValueStartsFromZero) {
    SavedKeys::CoinsInGarage.Add(50);
    // 0 + 50 gives 50; starting from the garage's default would have stored 1050.
    EXPECT_EQ(Stored(), "Coins int 50");
    // The coins entry has to go first, because Stored describes an entry only when it is the only
    // one.
    Reset();
    SavedKeys::TotalDriven.Add(2.5f);
    SavedKeys::TotalDriven.Add(2.5f);
    // The second addition builds on the first, 2.5 + 2.5, and the whole result is written without
    // a decimal point.
    EXPECT_EQ(Stored(), "DASDWGGGW float 5");
}

// Uses the engine fixture because cars are components and need an object to sit on. It installs no
// storage of its own, so a test that saves something has to do that itself.
class SavedPatternTest : public EngineTest {};

// The keys that are built per car, skin, rim or upgrade, by the classes that own them.
TEST_F(SavedPatternTest, KeysBuiltPerCarAreThePatternsPlayersSavesHold) {
    using legacy::UpgradeShop;
    CarObject* tern = Make("Tern")->AddComponent<CarObject>();
    // With UseNameAsPrefsKey not set here, the key is this text as given.
    tern->PrefsKey = "terncar";
    CarObject* named = Make("Named")->AddComponent<CarObject>();
    // The outer and inner spaces are dropped and the letters lower-cased, giving "redtern". A car
    // keyed this way loses its saved lock if its name changes by more than spaces or case.
    named->CarName = " Red  Tern ";
    named->UseNameAsPrefsKey = true;
    // Unlike KeyString, this holds the actual key by value, since many of these strings are built
    // by the call in the row. Numbers are joined on without padding: LockKey(3, 12) gives
    // "cs3sku12" and RingIdKey(12) gives "12RingID". The spelling in "lastunlockedDistence" is
    // part of the saved format and must stay.
    const struct {
        const char* what;
        std::string actual;
        const char* stored;
    } keys[] = {
        {"a car's own key", tern->GetPrefsKey(), "terncar"},
        {"a car's key from its name", named->GetPrefsKey(), "redtern"},
        {"the chosen skin", CarSkins::ChosenKey(3), "skin3"},
        {"a skin's lock", CarSkins::LockKey(3, 12), "cs3sku12"},
        {"the engine level", UpgradeShop::LevelKey(UpgradeShop::Upgrade::Engine, 4), "Engine4"},
        {"the speed level", UpgradeShop::LevelKey(UpgradeShop::Upgrade::Speed, 4), "Speed4"},
        {"the brake level", UpgradeShop::LevelKey(UpgradeShop::Upgrade::Brake, 4), "Brake4"},
        {"the nitro level", UpgradeShop::LevelKey(UpgradeShop::Upgrade::Nitro, 4), "Nitro4"},
        {"the fuel tank level", UpgradeShop::LevelKey(UpgradeShop::Upgrade::FuelTank, 10), "FuelTank10"},
        {"a bought rim", legacy::ItemShop::RingKey(2, 5), "2Ring5"},
        {"the chosen rim", legacy::ItemShop::RingIdKey(12), "12RingID"},
        {"the chosen colour", legacy::ColorLoader::ColorKey(1), "CarColor1"},
        {"the car selector's car", legacy::CarSelector::kCarIdKey, "CarID"},
        {"the last distance unlock", DriveCalculator::kLastUnlockedKey, "lastunlockedDistence"},
        {"the steering controller", MobileControllerType::kControllerKey, "currentController"},
        {"the control scheme", InputSystem::kControlTypeKey, "ControlType"},
        {"missions passed", legacy::VehicleController::kTotalPassed, "TotalPassed"},
        {"missions failed", legacy::VehicleController::kTotalFailed, "TotalFailed"},
        {"levels passed", legacy::VehicleController::kPassedLevels, "PassedLevels"},
        {"collisions", legacy::VehicleController::kTotalCollisions, "TotalCollisions"},
        {"experience", legacy::VehicleController::kLevelXP, "LevelXP"},
    };
    for (const auto& k : keys) EXPECT_EQ(k.actual, k.stored) << k.what;
    // Fixed along with the keys because changing the default would alter what an absent entry
    // stands for.
    EXPECT_EQ(MobileControllerType::kDefaultController, 1);
}

// A car's lock is a boolean under its key, locked until "false" is stored there.
TEST_F(SavedPatternTest, ACarsLockIsSavedAsABooleanUnderItsKey) {
    auto storage = std::make_shared<prefs::MemoryStorage>();
    // Installed before the car is used, since StoredLock and SaveLock work on whatever storage is
    // installed at the time.
    prefs::PlayerPrefs::Install(storage);
    CarObject* car = Make("Car")->AddComponent<CarObject>();
    car->PrefsKey = "terncar";
    // Nothing is stored yet, so this shows the default.
    EXPECT_TRUE(car->StoredLock());
    car->SaveLock(false);
    // Unlocking writes the word and does not delete the entry; a deleted entry would read as
    // locked again.
    EXPECT_EQ(storage->GetString("terncar"), "false");
    EXPECT_FALSE(car->StoredLock());
    car->SaveLock(true);
    // Locking again overwrites the word instead of removing the entry, although both would read as
    // locked.
    EXPECT_EQ(storage->GetString("terncar"), "true");
    // Done by hand as the fixture has no TearDown for it. Failed EXPECT checks above do not return
    // early, so this line is still reached after them.
    prefs::PlayerPrefs::Install(nullptr);
}

}  // namespace
