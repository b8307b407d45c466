#pragma once
#include "scenes/garage/GarageControls.h"

class FuelManager;
class MenuManager;
namespace engine {
class Transform;
}
namespace legacy {
class MoneyDisplay;
}

namespace scenes {

// The garage's ads: the ads manager (made in every scene, kept from the first), a rewarded-ad
// button for a fuel can on the empty-tank panel and one for coins on the not-enough-coins panel,
// and those panels' rectangle banners. A granted reward redraws the counters and closes its panel.
class GarageAdsBuilder {
public:
    struct Parts {
        MenuManager* menu = nullptr;
        legacy::MoneyDisplay* money = nullptr;
        FuelManager* fuel = nullptr;
    };

    static void Build(const Parts& parts, GarageControls& controls);

    static constexpr int kCoinsReward = 100;
};

}  // namespace scenes
