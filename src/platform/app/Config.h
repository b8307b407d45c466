#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// The game's settings: text values by dotted key, e.g. "protected_strings.pass_phrase".
// Sources, each overriding the ones before it:
//   1. the defaults built into the game (so a missing file never stops it),
//   2. <assets>/config/settings.json, the shipped configuration,
//   3. <data dir>/settings.json, the player's or the developer's own,
//   4. the environment variable BRIMVALE_SETTING_<KEY>, the key upper-cased with every
//      character other than a letter or digit as '_' (protected_strings.pass_phrase ->
//      BRIMVALE_SETTING_PROTECTED_STRINGS_PASS_PHRASE),
//   5. values set in code with Set (the tool's options, tests).
// Settings files are JSON objects; nested objects join their keys with dots, and numbers and
// booleans are read as their text. A malformed file is reported and ignored as a whole.
// Values are never written to the log: some of them are secrets. Safe from any thread.
class Config {
public:
    // Throws std::out_of_range when no source knows the key (a programming error: every
    // setting the game reads has a built-in default).
    static std::string Get(std::string_view key);
    static std::optional<std::string> Find(std::string_view key);

    // Reads the two files again. The first lookup loads by itself from the default data
    // directory; call this when the data directory comes from the command line.
    static void Load(const std::filesystem::path& dataDir);
    static void Load(const std::filesystem::path& dataDir, const std::filesystem::path& assetsRoot);

    static void Set(std::string_view key, std::string value);
    // Forgets the files and the values set in code; the next lookup loads again.
    static void Reset();

    static std::string EnvironmentVariable(std::string_view key);
    static constexpr const char* kFileName = "settings.json";
};

}  // namespace app
