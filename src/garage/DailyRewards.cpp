/*
 * Compares two saved time stamps with the clock when the garage starts and hands out what has come
 * due. The daily reward is only drawn and shown then; its coins and fuel stay in memory until the
 * claim button grants them. The bonus car is unlocked straight away, its panel being just the
 * announcement. A due stamp is moved to now before its reward is tried, so the next period runs
 * from this start.
 */
#include "garage/DailyRewards.h"

#include <charconv>

#include "core/CarObject.h"
#include "core/SavedKeys.h"
#include "driving/FuelManager.h"
#include "garage/MenuManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/legacy/MoneyDisplay.h"
#include "platform/rng/Streams.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace TavriPlugins {

namespace {

using engine::CalendarClock;
using engine::LocalTime;
using Days = std::chrono::duration<double, std::ratio<86400>>;

template <size_t N>
int PickFrom(const int (&table)[N]) {
    return table[rng::Streams::Named("daily rewards").Range(0, static_cast<int>(N) - 1)];
}

std::string DaysText(Days days) {
    char text[32];
    // to_chars adds no terminating zero, so the string is cut at the returned pointer. Four and a
    // half days reads "4.5".
    const auto result = std::to_chars(text, text + sizeof text, days.count());
    return std::string(text, result.ptr);
}

}  // namespace

void DailyRewards::Start() {
    const LocalTime now = CalendarClock::Now();
    const SavedString& weeklyTime = SavedKeys::WeeklyRewardTime;
    const SavedString& dailyTime = SavedKeys::DailyRewardTime;
    // A missing weekly stamp is what marks a first start. Writing it begins the wait for the bonus
    // car.
    if (!weeklyTime.Exists()) {
        GameStartsFirstTime();
        weeklyTime.Write(CalendarClock::Format(now));
    }
    if (!dailyTime.Exists()) dailyTime.Write(CalendarClock::Format(now));

    const LocalTime weekly = ReadStamp(weeklyTime, now);
    const LocalTime daily = ReadStamp(dailyTime, now);
    // A day here is 24 elapsed hours, not a change of date: a stamp of 09:30 comes due at 09:30
    // the next day. However many days have passed, one reward is offered.
    if (daily + std::chrono::days(1) - now <= LocalTime::duration::zero()) {
        dailyTime.Write(CalendarClock::Format(now));
        RewardDaily();
    }
    if (weekly + std::chrono::days(kBonusCarDays) - now <= LocalTime::duration::zero()) {
        weeklyTime.Write(CalendarClock::Format(now));
        Reward();
    }
    engine::Debug::Log("Next Weekly Reward after " +
                       DaysText(std::chrono::duration_cast<Days>(weekly + std::chrono::days(kBonusCarDays) - now)) +
                       " Days");
}

LocalTime DailyRewards::ReadStamp(const SavedString& stamp, LocalTime now) {
    const std::string text = stamp.Read();
    if (auto parsed = CalendarClock::Parse(text)) return *parsed;
    // A stamp of another form (or another type) would otherwise block its reward for good.
    engine::Debug::LogError("Time stamp '" + text + "' under " + stamp.Key() +
                            " cannot be read; it starts again from now");
    stamp.Write(CalendarClock::Format(now));
    return now;
}

void DailyRewards::GameStartsFirstTime() {
    if (StartingReward) StartingReward->SetActive(true);
}

void DailyRewards::RewardDaily() {
    // Without its panel no reward is drawn or made pending, so a claim grants nothing.
    if (!RewardObjectDaily) return;
    RewardObjectDaily->SetActive(true);
    r_coins = PickFrom(kCoinRewards);
    if (coins) coins->text = std::to_string(r_coins) + " COINS";
    r_fuel = PickFrom(kFuelRewards);
    if (fuel) fuel->text = std::to_string(r_fuel) + " " + (r_fuel > 1 ? "GALLONS" : "GALLON");
    pending_ = true;
}

void DailyRewards::DailyRewardClaim() {
    if (!pending_) return;
    // Fuel and coins are granted independently: if one receiver is missing the other part still
    // arrives, and the claim is used up either way.
    pending_ = false;
    if (auto* tank = engine::FindObjectOfType<FuelManager>(true))
        tank->AddFuel(r_fuel);
    else
        engine::Debug::LogError("The daily reward finds no fuel stock; its fuel is lost");
    if (auto* money = engine::FindObjectOfType<legacy::MoneyDisplay>(true))
        money->AddCoins(r_coins);
    else
        engine::Debug::LogError("The daily reward finds no money display; its coins are lost");
}

void DailyRewards::Reward() {
    if (!RewardObject) return;
    CarObject* car = GetCar();
    if (!car) {
        engine::Debug::Log("Every car is owned: there is no bonus car to give");
        return;
    }
    RewardObject->SetActive(true);
    if (carImage) carImage->sprite = car->UIIcon;
    bonusCar_ = car->CarName;
    // This searches for the car again and relies on no lock having changed since GetCar above, so
    // that the car shown is the one unlocked.
    UnlockCar();
}

// The result is also nullptr when there is no garage or it has no cars parent.
CarObject* DailyRewards::GetCar() const {
    MenuManager* garage = MenuManager::menuManager.get();
    if (!garage || !garage->CarsParent) return nullptr;
    for (CarObject* car : garage->CarsParent->GetComponentsInChildren<CarObject>(true))
        if (car->Lock) return car;
    return nullptr;
}

void DailyRewards::UnlockCar() {
    CarObject* car = GetCar();
    if (!car) return;
    car->SaveLock(false);
    if (MenuManager* garage = MenuManager::menuManager.get()) garage->Refresh();
}

}  // namespace TavriPlugins
