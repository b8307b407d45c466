#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/prefs/Storage.h"

namespace prefs {

// The engine's player preferences: one storage for the whole run, installed by the app at
// start-up. Until something is installed a fresh in-memory storage serves, so tests and tools
// never write to disk by accident.
class PlayerPrefs {
public:
    PlayerPrefs() = delete;

    // nullptr goes back to a fresh in-memory storage.
    static void Install(std::shared_ptr<Storage> storage);
    static Storage& Current();
    static std::shared_ptr<Storage> Shared();

    static bool HasKey(std::string_view key);
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, std::int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    // Adds to the int under key (absent: 0) and returns what is stored. The sum stops at the
    // int limits instead of wrapping to the other sign (a coin pack near the top must not leave
    // a negative balance); an addition that reaches a limit is logged, later ones that find the
    // value there already are not.
    static std::int32_t AddInt(std::string_view key, std::int32_t value);
    static void Save();
};

}  // namespace prefs
