/*
 * Checks where a setting's value comes from when several sources give one: built-in defaults, the
 * file in the assets, the file in the data directory, the environment and values set in code, each
 * overriding those before it. A test writes its files into private folders, calls Load and reads
 * settings back by dotted name. Config is state shared by the whole process, so it is reset both
 * before and after a test. Where a file is bad, a log capture opened before Load shows what was
 * reported.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/app/Assets.h"
#include "platform/app/Config.h"
#include "platform/engine/Debug.h"

namespace fs = std::filesystem;
using app::Config;

namespace {

// A private assets root and data directory per test, filled by the test itself.
class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        Config::Reset();
        // The process id keeps runs of the suite from other checkouts out of each other's way.
        root_ =
            fs::temp_directory_path() / ("config-test-" + std::to_string(::getpid()) + "-" +
                                         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Process ids are reused, so a run that was killed may have left a folder of this name
        // behind.
        fs::remove_all(root_);
        assets_ = root_ / "assets";
        data_ = root_ / "data";
        // An output stream creates a file but not its folder, so both folders must exist before
        // Write is called.
        fs::create_directories(assets_ / "config");
        fs::create_directories(data_);
    }
    // The variable is removed here and not in the test that sets it, so that it also goes when an
    // assertion ends that test early.
    void TearDown() override {
        Config::Reset();
        ::unsetenv("BRIMVALE_SETTING_TEST_LAYERED_VALUE");
        fs::remove_all(root_);
    }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before a following Load. An existing file is replaced.
    static void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    void Load() { Config::Load(data_, assets_); }

    fs::path root_;
    fs::path assets_;
    fs::path data_;
};

}  // namespace

TEST_F(ConfigTest, BuiltInDefaultsServeWhenThereAreNoFiles) {
    Load();
    EXPECT_EQ(Config::Get("protected_strings.pass_phrase"), "QWER#TYUIOP@ZXCVB$*NMK4829&PLOK");
    // The two lookups differ on an unknown name: Find returns an empty optional, Get throws.
    EXPECT_FALSE(Config::Find("no.such.setting").has_value());
    EXPECT_THROW(Config::Get("no.such.setting"), std::out_of_range);
}

TEST_F(ConfigTest, TheShippedSettingsFileParsesAndAgreesWithTheBuiltInDefaults) {
    engine::LogCapture log;
    Config::Load(data_, app::Assets::Root());
    EXPECT_TRUE(log.Lines().empty());
    // Without this check a missing file could go unnoticed, because the built-in defaults give the
    // same pass phrase.
    EXPECT_TRUE(fs::exists(app::Assets::Path("config/settings.json")));
    EXPECT_EQ(Config::Get("protected_strings.pass_phrase"), "QWER#TYUIOP@ZXCVB$*NMK4829&PLOK");
    EXPECT_EQ(Config::Get("crypto.rijndael"), "auto");
}

TEST_F(ConfigTest, LaterSourcesOverrideEarlierOnes) {
    Write(assets_ / "config" / "settings.json",
          R"({"test": {"layered": {"value": "assets"}, "only_in_assets": "a", "count": 3, "on": true}})");
    // A key written with dots names the same setting as nested objects do, so this overrides the
    // "assets" value above.
    Write(data_ / "settings.json", R"({"test.layered.value": "data dir"})");
    Load();
    EXPECT_EQ(Config::Get("test.layered.value"), "data dir");
    EXPECT_EQ(Config::Get("test.only_in_assets"), "a");
    // Numbers and booleans come back as text: 3 as "3" and true as "true".
    EXPECT_EQ(Config::Get("test.count"), "3");
    EXPECT_EQ(Config::Get("test.on"), "true");

    // The variable's name is the prefix followed by the setting in capitals with its dots turned
    // into underscores. The lines around it use the literal name, so a mismatch ends the test
    // here.
    ASSERT_EQ(Config::EnvironmentVariable("test.layered.value"), "BRIMVALE_SETTING_TEST_LAYERED_VALUE");
    ::setenv("BRIMVALE_SETTING_TEST_LAYERED_VALUE", "environment", 1);
    // There is no Load after the variable is set: the environment is consulted when the value is
    // read.
    EXPECT_EQ(Config::Get("test.layered.value"), "environment");

    Config::Set("test.layered.value", "code");
    EXPECT_EQ(Config::Get("test.layered.value"), "code");
}

TEST_F(ConfigTest, AMalformedFileIsReportedByNameWithoutItsContentAndIgnored) {
    Write(assets_ / "config" / "settings.json", R"({"protected_strings": {"pass_phrase": "from assets"}})");
    const fs::path broken = data_ / "settings.json";
    // The comma before the closing brace breaks the file only after its pass phrase has been read,
    // so this also shows that nothing is kept from a file that fails part way.
    Write(broken, R"({"protected_strings": {"pass_phrase": "very secret words", })");
    engine::LogCapture log;
    Load();
    EXPECT_EQ(Config::Get("protected_strings.pass_phrase"), "from assets");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find(broken.string()), std::string::npos);
    EXPECT_EQ(log.Lines()[0].find("secret"), std::string::npos);
}

TEST_F(ConfigTest, ANumberOutOfRangeOrDeepNestingIsReportedWithItsPlaceAndIgnored) {
    // 1e400 is beyond the largest double, about 1.8e308. Column 11 is the number's last digit.
    Write(assets_ / "config" / "settings.json", "{\"a\": 1e400}");
    // Five characters come before the first bracket, so column 69 is the 64th bracket, which with
    // the outer object makes 65 levels.
    Write(data_ / "settings.json", "{\"b\":" + std::string(20000, '['));
    engine::LogCapture log;
    Load();
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains((assets_ / "config" / "settings.json").string() + ":1:11: number out of range"));
    EXPECT_TRUE(log.Contains((data_ / "settings.json").string() + ":1:69: nested deeper than"));
    EXPECT_EQ(Config::Get("protected_strings.pass_phrase"), "QWER#TYUIOP@ZXCVB$*NMK4829&PLOK");
}

TEST_F(ConfigTest, FilesThatAreNotObjectsAndValuesThatAreNotTextAreReported) {
    Write(assets_ / "config" / "settings.json", R"(["a", "b"])");
    Write(data_ / "settings.json", R"({"test": {"list": [1, 2], "kept": "yes", "nothing": null}})");
    engine::LogCapture log;
    Load();
    // One line for the array that is refused as a whole, and one each for the list and the null,
    // which are skipped without losing "kept" beside them.
    EXPECT_EQ(log.Lines().size(), 3u);
    EXPECT_TRUE(log.Contains("not a JSON object"));
    EXPECT_TRUE(log.Contains("\"test.list\""));
    EXPECT_TRUE(log.Contains("\"test.nothing\""));
    EXPECT_EQ(Config::Get("test.kept"), "yes");
    EXPECT_FALSE(Config::Find("test.list").has_value());
}

TEST_F(ConfigTest, LoadingAgainPicksUpAChangedFileAndResetForgetsCodeValues) {
    Write(data_ / "settings.json", R"({"test": {"value": "one"}})");
    Load();
    Config::Set("test.code", "set");
    EXPECT_EQ(Config::Get("test.value"), "one");
    Write(data_ / "settings.json", R"({"test": {"value": "two"}})");
    Load();
    EXPECT_EQ(Config::Get("test.value"), "two");
    // Loading replaces what came from files but leaves values set in code alone; only Reset drops
    // those.
    EXPECT_EQ(Config::Get("test.code"), "set");
    Config::Reset();
    EXPECT_FALSE(Config::Find("test.code").has_value());
}
