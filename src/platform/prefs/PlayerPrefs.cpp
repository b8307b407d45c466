#include "platform/prefs/PlayerPrefs.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/prefs/MemoryStorage.h"

namespace prefs {

namespace {

std::shared_ptr<Storage>& Installed() {
    static std::shared_ptr<Storage> storage = std::make_shared<MemoryStorage>();
    return storage;
}

}  // namespace

void PlayerPrefs::Install(std::shared_ptr<Storage> storage) {
    Installed() = storage ? std::move(storage) : std::make_shared<MemoryStorage>();
}

Storage& PlayerPrefs::Current() { return *Installed(); }
std::shared_ptr<Storage> PlayerPrefs::Shared() { return Installed(); }

bool PlayerPrefs::HasKey(std::string_view key) { return Current().HasKey(key); }

std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
    return Current().GetInt(key).value_or(defaultValue);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Current().GetFloat(key).value_or(defaultValue);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    std::optional<std::string> value = Current().GetString(key);
    return value ? std::move(*value) : std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) { Current().SetInt(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Current().SetFloat(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Current().SetString(key, value); }
std::int32_t PlayerPrefs::AddInt(std::string_view key, std::int32_t value) {
    using Limits = std::numeric_limits<std::int32_t>;
    const std::int32_t before = GetInt(key, 0);
    const std::int64_t sum = std::int64_t{before} + value;
    const auto stored = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max()));
    // Said when the limit is reached, not again for every addition while the value stays there.
    if (stored != sum && stored != before)
        engine::Debug::LogWarning("\"" + std::string(key) + "\" is held at " + std::to_string(stored) +
                                  ", the limit of a saved whole number; what is added beyond it is not kept");
    SetInt(key, stored);
    return stored;
}

void PlayerPrefs::Save() { Current().Save(); }

}  // namespace prefs
