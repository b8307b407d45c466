#include "ads/CustomReward.h"

#include <array>
#include <cstdio>
#include <string_view>

std::string CustomReward::Name(Rewards type) {
    static constexpr std::array<std::string_view, 15> kNames = {
        "Coins", "Money", "Bundle", "Diamond", "Points", "Bullets", "Cards", "Gallons",
        "Cans", "JerryCans", "Drinks", "Fuel", "Bucks", "Dollars", "Experiance"};
    const auto index = static_cast<std::size_t>(type);
    if (index < kNames.size()) return std::string(kNames[index]);
    return std::to_string(static_cast<int>(type));
}

std::string CustomReward::AmountText(double amount) {
    // %g with enough digits gives the shortest form that reads back as the same value for the
    // amounts rewards use; it never prints a trailing ".0".
    char text[32];
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, amount);
        double back = 0;
        if (std::sscanf(text, "%lf", &back) == 1 && back == amount) break;
    }
    return text;
}
