/*
 * Reads ad network settings from JSON text or a file and checks what each ad unit ends up with. A
 * unit's values come from its own entry first, then from the "default" entry, then from the
 * defaults built into the code. Bad input does not stop the reading: it is reported in the log and
 * the affected values fall back, so most tests set up a LogCapture before they parse.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/adsdk/AdNetworkConfig.h"
#include "platform/app/Assets.h"
#include "platform/engine/Debug.h"

using adsdk::AdNetworkConfig;

TEST(AdNetworkConfig, UnitsTakeWhatTheyDoNotSayFromTheDefault) {
    const auto config = AdNetworkConfig::FromJson(R"({
        "auto_close": false,
        "default": {"fill_rate": 0.25, "latency_seconds": 2, "failure_message": "Timeout.", "failure_code": 2,
                    "present_seconds": 8, "expiry_seconds": 60, "reward": {"type": "gems", "amount": 3},
                    "revenue_micros": 5},
        "units": {"banner": {"fill_rate": 1, "latency_seconds": 0.5}}})",
                                                  "test");
    EXPECT_FALSE(config.autoClose);
    // A unit without an entry of its own gets the default one, so callers need not check whether a
    // unit is listed.
    const auto& unknown = config.For("never heard of it");
    EXPECT_EQ(unknown.fillRate, 0.25);
    EXPECT_EQ(unknown.failureMessage, "Timeout.");
    EXPECT_EQ(unknown.failureCode, 2);
    EXPECT_EQ(unknown.reward.type, "gems");
    EXPECT_EQ(unknown.expirySeconds, 60);
    // The banner entry names two fields, and the other values come from "default": 8 present
    // seconds and 5 micros.
    const auto& banner = config.For("banner");
    EXPECT_EQ(banner.fillRate, 1.0);
    EXPECT_EQ(banner.latencySeconds, 0.5);
    EXPECT_EQ(banner.presentSeconds, 8);
    EXPECT_EQ(banner.revenueMicros, 5);
}

TEST(AdNetworkConfig, BadFieldsAreReportedAndKeepTheirDefaults) {
    engine::LogCapture log;
    const auto config = AdNetworkConfig::FromJson(
        R"({"auto_close": "yes", "default": {"fill_rate": 1.5, "latency_seconds": -1, "reward": 10},
            "units": {"u": {"present_seconds": "long"}, "v": 3}})",
        "ad_network.json");
    // Comparing with a freshly built behaviour, not with written-out numbers, keeps the test valid
    // if the built-in defaults change.
    const adsdk::AdUnitBehaviour builtIn;
    EXPECT_TRUE(config.autoClose);
    EXPECT_EQ(config.defaults.fillRate, builtIn.fillRate);
    EXPECT_EQ(config.defaults.latencySeconds, builtIn.latencySeconds);
    EXPECT_EQ(config.defaults.reward.amount, builtIn.reward.amount);
    EXPECT_EQ(config.For("u").presentSeconds, builtIn.presentSeconds);
    // One report for each bad value: auto_close, fill_rate, latency_seconds, reward, the
    // present_seconds of "u", and "v" itself.
    EXPECT_EQ(log.Lines().size(), 6u);
    EXPECT_TRUE(log.Contains("ad_network.json: default.fill_rate"));
    EXPECT_TRUE(log.Contains("units[\"v\"] must be an object"));
}

TEST(AdNetworkConfig, AMalformedOrMissingFileGivesTheBuiltInDefaults) {
    engine::LogCapture log;
    const auto broken = AdNetworkConfig::FromJson("{\"default\": ", "broken.json");
    // The text is 12 characters long including its final space, so column 13 is where the missing
    // value was expected.
    EXPECT_TRUE(log.Contains("broken.json:1:13: syntax error"));
    EXPECT_EQ(broken.defaults.fillRate, 1.0);
    const auto missing = AdNetworkConfig::FromFile("/nonexistent/ad_network.json");
    EXPECT_TRUE(log.Contains("/nonexistent/ad_network.json not found"));
    EXPECT_TRUE(missing.units.empty());
}

TEST(AdNetworkConfig, TheShippedFileReadsCleanlyAndFillsThePublishedTestUnits) {
    engine::LogCapture log;
    const auto config = AdNetworkConfig::FromFile(app::Assets::Path("content/ad_network.json"));
    // The message after << is evaluated only if the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    // All of these need a fill rate of 1, so that a load for them is never left unfilled by
    // chance.
    for (const char* unit : {"ca-app-pub-3940256099942544/6300978111", "ca-app-pub-3940256099942544/1033173712",
                             "ca-app-pub-3940256099942544/5224354917", "ca-app-pub-3940256099942544/5354046379",
                             "ca-app-pub-3940256099942544/3419835294"})
        EXPECT_EQ(config.For(unit).fillRate, 1.0) << unit;
}
