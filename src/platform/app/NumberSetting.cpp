/*
 * Turns setting text from Config into numbers with std::from_chars, which ignores the locale and
 * skips no leading blanks. Read throws on unusable text, while PositiveWhole logs it and returns
 * the fallback.
 */
#include "platform/app/NumberSetting.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <string>

#include "platform/app/Config.h"
#include "platform/engine/Debug.h"

namespace app {

namespace {

std::string Shortest(double value) {
    // A stream drops trailing zeros, so 0.5 appears in the message as 0.5 and not as the 0.500000
    // of std::to_string.
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace

double NumberSetting::Read(std::string_view key, double min, double max) {
    const std::string text = Config::Get(key);
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    // from_chars accepts "inf" and "nan", hence isfinite; stop == end turns down trailing text
    // such as "12abc".
    if (ec == std::errc() && stop == end && std::isfinite(value) && value >= min && value <= max) return value;
    throw SettingError("the setting " + std::string(key) + " must be a number from " + Shortest(min) + " to " +
                       Shortest(max));
}

std::uint64_t NumberSetting::PositiveWhole(std::string_view key, std::uint64_t fallback) {
    const std::string text = Config::Get(key);
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    // For an unsigned type from_chars takes no minus sign, so "-5" fails rather than wrapping
    // round, and a number too large for 64 bits sets ec.
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    if (ec == std::errc() && stop == end && value > 0) return value;
    engine::Debug::LogError("Setting " + std::string(key) + " is not a positive whole number; using " +
                            std::to_string(fallback));
    return fallback;
}

}  // namespace app
