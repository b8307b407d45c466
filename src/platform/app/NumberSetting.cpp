#include "platform/app/NumberSetting.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <string>

#include "platform/app/Config.h"

namespace app {

namespace {

std::string Shortest(double value) {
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
    if (ec == std::errc() && stop == end && std::isfinite(value) && value >= min && value <= max) return value;
    throw SettingError("the setting " + std::string(key) + " must be a number from " + Shortest(min) + " to " +
                       Shortest(max));
}

}  // namespace app
