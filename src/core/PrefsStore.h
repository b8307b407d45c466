#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The game's only way to saved state, over the engine's player preferences. It holds nothing
// itself: every call goes straight to the storage, so a write is seen by every later read.
// Its encodings are the saved format of all game data:
// - booleans are the strings "true" / "false";
// - a list of strings under key K is the entries K0, K1, ... up to the first absent index
//   (no count, no end marker, K itself is never written).
class PrefsStore {
public:
    // A stored text that should be a boolean is something else.
    class FormatError : public std::invalid_argument {
    public:
        using std::invalid_argument::invalid_argument;
    };

    PrefsStore() = delete;

    static bool HasKey(std::string_view key);
    static void Save();

    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, std::int32_t value);
    // Stops at the int limits instead of wrapping (logged when the limit is reached).
    static void SetIntAdd(std::string_view key, std::int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetFloatAdd(std::string_view key, float value);
    static void SetBool(std::string_view key, bool value);
    // Writes only the given elements: entries past them from a longer earlier list stay.
    static void SetList(std::string_view key, const std::vector<std::string>& value);

    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    // Accepts "true" / "false" in any letter case with surrounding white space; any other
    // stored text throws FormatError.
    static bool GetBool(std::string_view key, bool defaultValue);
    // The one way the game reads a saved boolean: as GetBool, but a stored text that is not a
    // boolean is logged (once per key and text) and read as defaultValue, so a hand-edited or
    // damaged flag never stops the game.
    static bool ReadBool(std::string_view key, bool defaultValue);
    static std::vector<std::string> GetListStrings(std::string_view key);

private:
    static std::string ListEntryKey(std::string_view key, std::size_t index);
    static bool ParseBool(std::string_view key, std::string_view text);
};
