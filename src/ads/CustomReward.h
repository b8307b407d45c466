#pragma once
#include <string>

// What a rewarded show grants: a kind and an amount. An amount of 0 marks a show that grants
// nothing (the conditional show uses it), and only such shows are suppressed once ads are removed.
class CustomReward {
public:
    enum class Rewards {
        Coins = 0,
        Money = 1,
        Bundle = 2,
        Diamond = 3,
        Points = 4,
        Bullets = 5,
        Cards = 6,
        Gallons = 7,
        Cans = 8,
        JerryCans = 9,
        Drinks = 10,
        Fuel = 11,
        Bucks = 12,
        Dollars = 13,
        Experiance = 14,
    };

    CustomReward() = default;
    CustomReward(Rewards type, double amount) : rewardType(type), RewardAmount(amount) {}

    Rewards rewardType = Rewards::Coins;
    double RewardAmount = 0;

    // The kind's name as the player reads it ("Coins"); a value outside the list reads as its number.
    static std::string Name(Rewards type);
    // The amount in its shortest decimal form: 500 reads "500", 2.5 reads "2.5".
    static std::string AmountText(double amount);
};
