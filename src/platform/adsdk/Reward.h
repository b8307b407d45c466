#pragma once
#include <string>

namespace adsdk {

// What the network says the player earned by watching a rewarded ad.
struct Reward {
    std::string type;
    double amount = 0;
};

}  // namespace adsdk
