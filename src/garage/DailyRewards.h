#pragma once
#include <string>

#include "core/SavedValue.h"
#include "platform/engine/CalendarClock.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class CarObject;
namespace ui {
class Image;
class Text;
}  // namespace ui

namespace TavriPlugins {

// Runs each time the garage starts: greets a new player, offers a coin-and-fuel reward once a
// day and gives the first car still for sale every five days. The two stamps it keeps are local
// date-times in the one stored form of engine::CalendarClock ("2026-12-25T09:30:00").
class DailyRewards : public engine::Component {
public:
    engine::Ref<engine::GameObject> RewardObject;       // the bonus-car panel
    engine::Ref<engine::GameObject> RewardObjectDaily;  // the daily reward panel
    engine::Ref<engine::GameObject> StartingReward;     // the first-start panel
    engine::Ref<ui::Image> carImage;
    engine::Ref<ui::Text> coins;
    engine::Ref<ui::Text> fuel;

    static constexpr int kCoinRewards[4] = {200, 250, 400, 500};
    static constexpr int kFuelRewards[4] = {1, 2, 3, 5};
    static constexpr int kBonusCarDays = 5;

    void Start() override;

    // The daily panel's claim button. Grants the pending reward once; later presses grant nothing.
    void DailyRewardClaim();
    void UnlockCar();
    // The first car of the garage still for sale, or nullptr when every car is owned.
    CarObject* GetCar() const;

    bool dailyRewardPending() const { return pending_; }
    const std::string& bonusCarName() const { return bonusCar_; }

private:
    void GameStartsFirstTime();
    void RewardDaily();
    void Reward();
    // The stamp read back; an unreadable one is replaced by `now` (logged).
    engine::LocalTime ReadStamp(const SavedString& stamp, engine::LocalTime now);

    int r_coins = 0;
    int r_fuel = 0;
    bool pending_ = false;
    std::string bonusCar_;
};

}  // namespace TavriPlugins
