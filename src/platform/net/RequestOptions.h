#pragma once
#include <cstddef>
#include <filesystem>

namespace net {

// Limits of one HTTP GET. The defaults come from the settings (assets/config/README.md);
// tests shorten them so a silent server costs them a fraction of a second.
struct RequestOptions {
    static constexpr std::size_t kDefaultMaxBodyBytes = 16u * 1024u * 1024u;

    // Seconds to reach the server; then seconds for the whole transfer, redirects included.
    double connectTimeoutSeconds = 10.0;
    double timeoutSeconds = 30.0;
    int maxRedirects = 5;
    // A larger body ends the request (logged); nothing past the limit is kept in memory.
    std::size_t maxBodyBytes = kDefaultMaxBodyBytes;
    // Where "asset:" addresses are looked up; empty means the game's assets root.
    std::filesystem::path assetsRoot;

    // "net.connect_timeout_seconds", "net.timeout_seconds" and "net.max_body_bytes"; a value
    // that is not a positive number is logged and the default used.
    static RequestOptions FromSettings();
};

}  // namespace net
