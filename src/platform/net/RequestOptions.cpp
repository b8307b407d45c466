/*
 * Builds the request limits from the settings, passing each field's built-in default as the
 * fallback, so the defaults are kept in the struct alone.
 */
#include "platform/net/RequestOptions.h"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/app/Config.h"
#include "platform/engine/Debug.h"

namespace net {

namespace {

template <class T>
T Positive(const char* key, T fallback) {
    const auto text = app::Config::Find(key);
    // A missing setting is normal and is not logged, unlike a bad one.
    if (!text) return fallback;
    T value{};
    const char* end = text->data() + text->size();
    const auto [stop, ec] = std::from_chars(text->data(), end, value);
    // The whole text must be used up: "10s" parses as 10 but stops at the "s" and is refused. The
    // finite test catches "inf", which from_chars accepts for a double.
    if (ec == std::errc() && stop == end && value > 0 && std::isfinite(static_cast<double>(value))) return value;
    engine::Debug::LogError(std::string("Setting ") + key + " is not a positive number; using " +
                            std::to_string(fallback));
    return fallback;
}

}  // namespace

RequestOptions RequestOptions::FromSettings() {
    RequestOptions options;
    options.connectTimeoutSeconds = Positive("net.connect_timeout_seconds", options.connectTimeoutSeconds);
    options.timeoutSeconds = Positive("net.timeout_seconds", options.timeoutSeconds);
    options.maxBodyBytes = Positive<std::size_t>("net.max_body_bytes", options.maxBodyBytes);
    return options;
}

}  // namespace net
