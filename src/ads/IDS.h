#pragma once
#include <string>
#include <vector>

// A stored set of ad-unit ids kept with older builds' content. Nothing reads it: every unit takes
// its id from its own AdUnitID.
struct IDS {
    std::vector<std::string> BannerIDS;
    std::string InterstitialID;
    std::string InterstitialID2;
    std::string RewardedID;
    std::string RewardedID2;
};
