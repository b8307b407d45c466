#pragma once
#include <cstdint>

#include "ads/CustomReward.h"

// One rewarded show the ads manager put on screen, and the reward it carries. The unit showing
// it keeps it until the show ends, so the reward reported is that of the show that earned it,
// whatever other shows asked for meanwhile do (carry another reward, or be refused).
struct RewardedShow {
    std::uint64_t id = 0;  // 0: nothing went on screen
    CustomReward reward;
};
