/*
 * Turns a reward's kind and amount into display text, by table lookup and number formatting, and
 * keeps no state.
 */
#include "ads/CustomReward.h"

#include <array>
#include <charconv>
#include <string_view>

std::string CustomReward::Name(Rewards type) {
    static constexpr std::array<std::string_view, 15> kNames = {"Coins",   "Money", "Bundle",  "Diamond", "Points",
                                                                "Bullets", "Cards", "Gallons", "Cans",    "JerryCans",
                                                                "Drinks",  "Fuel",  "Bucks",   "Dollars", "Experiance"};
    // A negative kind wraps to a huge index, so the single upper check covers both ends: -1 falls
    // through and reads "-1".
    const auto index = static_cast<std::size_t>(type);
    if (index < kNames.size()) return std::string(kNames[index]);
    return std::to_string(static_cast<int>(type));
}

std::string CustomReward::AmountText(double amount) {
    // The shortest text that reads back as the same value: 500 is "500", 2.5 is "2.5".
    char text[32];
    // to_chars writes no terminating null, so the string's end comes from result.ptr.
    const auto result = std::to_chars(text, text + sizeof text, amount);
    return std::string(text, result.ptr);
}
