#pragma once
#include <cstdint>
#include <string>

namespace adsdk {

// The revenue of one impression, reported as the ad's paid event.
struct AdValue {
    enum class Precision { Unknown, Estimated, PublisherProvided, Precise };
    std::int64_t valueMicros = 0;
    std::string currencyCode = "USD";
    Precision precision = Precision::Unknown;
};

}  // namespace adsdk
