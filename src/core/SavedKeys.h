#pragma once
#include <cstdint>
#include <string>

#include "core/PrefKeys.h"
#include "core/PrefKeysManager.h"
#include "core/SavedValue.h"

// Every saved value that more than one class reads or writes, each declared once with its type
// and the default an absent value reads as, so no call site spells a key or a default of its
// own. Where two readers of one value take different defaults, both are declared here side by
// side (WithDefault) and the comment says which reader takes which.
//
// The key strings are the saved format (see PrefKeys): changing one loses every player's value.
// Values that one class alone keeps are declared beside it; the keys of the per-car patterns
// belong to the classes that build them (CarObject's lock key, CarSkins, the car template's
// UpgradeShop, ItemShop, CarSelector and ColorLoader), which are their one way in.
//
// Defined in the header (inline) after the registries they name, so they are ready for any
// file's static initialisers that include this one.
class SavedKeys {
public:
    SavedKeys() = delete;

    // A new player's coins, the balance the money display writes when it finds none.
    static constexpr std::int32_t kStartingCoins = 1000;
    // The coin balance, as the fuel can's price check, the scripted player and every addition
    // (mission rewards, ad rewards, coin packs, the VIP bonus) read it: absent is 0.
    static inline const SavedInt Coins{PrefKeys::MONEY_KEY, 0};
    // The same balance as the garage reads it before the money display has written one.
    static inline const SavedInt CoinsInGarage = Coins.WithDefault(kStartingCoins);

    // Gallons of fuel in stock; a new player has five.
    static inline const SavedInt FuelGallons{PrefKeys::FUEL_KEY, 5};
    // The number of the next mission to play (0 is the first); read through MissionProgress,
    // which mends a number below 0.
    static inline const SavedInt NextMission{PrefKeys::CURRENT_MISSION_KEY, 0};
    // The index of the selected, owned car in the car list.
    static inline const SavedInt SelectedCar{PrefKeys::CURRENT_CAR_KEY, 0};
    // The play mode the driving scene opens in: 0 free drive (the default), 1 the missions.
    static inline const SavedInt PlayMode{PrefKeys::CURRENT_MODE_KEY, 0};
    // Lifetime driven distance in metres.
    static inline const SavedFloat TotalDriven{PrefKeys::TOTAL_DRIVEN_KEY, 0.0f};

    // Ads are off, by the ad-removal purchase or by the VIP pass.
    static inline const SavedBool AdsRemoved{TavriPlugins::PrefKeysManager::ADS_KEY, false};
    // Ads are off by the ad-removal purchase itself, so withdrawing the VIP pass leaves them off.
    static inline const SavedBool AdsRemovedByPurchase{"AdRemovedWithIAP", false};
    // The VIP pass is owned.
    static inline const SavedBool VipPass{TavriPlugins::PrefKeysManager::VIP_KEY, false};

    // The calendar times of the last daily and weekly rewards; absent before the first.
    static inline const SavedString DailyRewardTime{TavriPlugins::PrefKeysManager::TIME_STAMP_DAILY_KEY, ""};
    static inline const SavedString WeeklyRewardTime{TavriPlugins::PrefKeysManager::TIME_STAMP_KEY, ""};

    // The music and sound switches: on until the player turns them off. The switches themselves
    // take these keys as their designer-set key fields.
    static inline const SavedBool MusicOn{"btnmusictoggle", true};
    static inline const SavedBool SoundOn{"btnsoundtoggle", true};
    // The ambient sound of the driving scene: on when 3 is stored, off for anything else.
    static inline const SavedInt AmbientSound{"AmbientSound", 0};
    // The graphics settings, read with 0 by the settings screen and its switches; the settings
    // write a new player's quality and resolution (4) and sampler (0) on the first run.
    static inline const SavedInt Quality{"Quality", 0};
    static inline const SavedInt Resolution{"Resolution", 0};
    static inline const SavedInt TextureSampler{"TextureSampler", 0};
    static inline const SavedInt AntiAliasing{"AntiAliasing", 0};
    // 0 off, 3 on.
    static inline const SavedInt VSync{"vSync", 0};

    // The rim shown on every car.
    static inline const SavedInt ShownRim{"currentring", 0};
};
