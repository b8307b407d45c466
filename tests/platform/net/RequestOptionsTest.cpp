/*
 * Checks that request limits are read from the settings, and that a bad value is logged and
 * replaced by its default.
 */
#include "platform/net/RequestOptions.h"

#include <gtest/gtest.h>

#include "platform/app/Config.h"
#include "platform/engine/Debug.h"

namespace {

TEST(RequestOptionsTest, SettingsGiveTheLimitsAndBadValuesFallBackToTheDefaults) {
    app::Config::Set("net.connect_timeout_seconds", "2.5");
    app::Config::Set("net.timeout_seconds", "0");
    // The number is followed by a stray letter, so the whole value is refused and not read as
    // 1024.
    app::Config::Set("net.max_body_bytes", "1024x");
    engine::LogCapture log;
    const net::RequestOptions options = net::RequestOptions::FromSettings();
    // Put back before the checks, so the changed settings cannot reach other tests and the second
    // read below sees the shipped ones.
    app::Config::Reset();
    EXPECT_DOUBLE_EQ(options.connectTimeoutSeconds, 2.5);
    EXPECT_DOUBLE_EQ(options.timeoutSeconds, 30.0);
    EXPECT_EQ(options.maxBodyBytes, 16u * 1024u * 1024u);
    EXPECT_EQ(options.maxRedirects, 5);
    EXPECT_TRUE(log.Contains("Setting net.timeout_seconds is not a positive number"));
    EXPECT_TRUE(log.Contains("Setting net.max_body_bytes is not a positive number"));

    const net::RequestOptions shipped = net::RequestOptions::FromSettings();
    EXPECT_DOUBLE_EQ(shipped.connectTimeoutSeconds, 10.0);
    EXPECT_EQ(shipped.maxBodyBytes, net::RequestOptions::kDefaultMaxBodyBytes);
}

}  // namespace
