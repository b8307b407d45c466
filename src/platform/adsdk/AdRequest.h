#pragma once
#include <map>
#include <string>
#include <vector>

namespace adsdk {

// What one load asks for beyond the ad unit. The game sends it empty; the fields are passed on
// to the network untouched.
struct AdRequest {
    std::vector<std::string> keywords;
    std::map<std::string, std::string> extras;
};

}  // namespace adsdk
