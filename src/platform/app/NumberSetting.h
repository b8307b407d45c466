#pragma once
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace app {

// A setting that is not what the game can run with; the message names the setting and what it
// accepts, never the value (settings may hold secrets).
struct SettingError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Numeric settings read strictly: the whole text a finite number inside the accepted range.
class NumberSetting {
public:
    // Throws SettingError ("the setting K must be a number from MIN to MAX") otherwise.
    static double Read(std::string_view key, double min, double max);
    // A limit the game can always fall back from: a whole number from 1 up, or fallback when
    // the setting is anything else (logged, naming the setting).
    static std::uint64_t PositiveWhole(std::string_view key, std::uint64_t fallback);
};

}  // namespace app
