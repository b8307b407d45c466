/*
 * Forwards preference calls to the one storage held by Installed(), so swapping that pointer
 * redirects the calls that follow. A typed getter returns the stored value when the storage yields
 * one of that type; otherwise it hands the key to ReportIfOtherType, which logs a type mismatch,
 * and returns the caller's default. The record of reported keys is shared by the getters, guarded
 * by its own mutex and emptied by Install.
 */
#include "platform/prefs/PlayerPrefs.h"

#include <algorithm>
#include <limits>
#include <mutex>
#include <set>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/prefs/MemoryStorage.h"

namespace prefs {

namespace {

std::shared_ptr<Storage>& Installed() {
    static std::shared_ptr<Storage> storage = std::make_shared<MemoryStorage>();
    return storage;
}

struct WrongTypes {
    std::mutex mutex;
    std::set<std::string, std::less<>> reported;
};
WrongTypes& Reported() {
    static WrongTypes w;
    return w;
}

// Finds the type by trying reads, int before float; string is what remains, so the key must
// already be known to exist.
const char* StoredTypeName(Storage& storage, std::string_view key) {
    if (storage.GetInt(key)) return Storage::TypeName(ValueType::Int);
    if (storage.GetFloat(key)) return Storage::TypeName(ValueType::Float);
    return Storage::TypeName(ValueType::String);
}

std::string WithArticle(const std::string& type) { return (type == "int" ? "an " : "a ") + type; }

// A typed read that found nothing of its type: when the key holds a value of another type, the
// caller's default stands in for the player's saved value, which must not pass in silence. Once
// per key, since the game reads most values every frame or two.
void ReportIfOtherType(std::string_view key, ValueType wanted) {
    Storage& storage = PlayerPrefs::Current();
    // An absent key is the ordinary case for a default and is not reported.
    if (!storage.HasKey(key)) return;
    WrongTypes& w = Reported();
    {
        std::lock_guard lock(w.mutex);
        // A key that holds a string and is read first as int, then as float, is logged for the int
        // read only.
        if (!w.reported.emplace(key).second) return;
    }
    engine::Debug::LogError("Saved value \"" + std::string(key) + "\" holds " +
                            WithArticle(StoredTypeName(storage, key)) + " where " +
                            WithArticle(Storage::TypeName(wanted)) + " is read; the default is used instead");
}

}  // namespace

void PlayerPrefs::Install(std::shared_ptr<Storage> storage) {
    Installed() = storage ? std::move(storage) : std::make_shared<MemoryStorage>();
    std::lock_guard lock(Reported().mutex);
    // Keys are judged afresh in the new storage, where they may hold other types.
    Reported().reported.clear();
}

// The reference does not keep the storage alive past an Install; a caller that needs that holds
// Shared() instead.
Storage& PlayerPrefs::Current() { return *Installed(); }
std::shared_ptr<Storage> PlayerPrefs::Shared() { return Installed(); }

bool PlayerPrefs::HasKey(std::string_view key) { return Current().HasKey(key); }

std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
    if (std::optional<std::int32_t> value = Current().GetInt(key)) return *value;
    ReportIfOtherType(key, ValueType::Int);
    return defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    if (std::optional<float> value = Current().GetFloat(key)) return *value;
    ReportIfOtherType(key, ValueType::Float);
    return defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    if (std::optional<std::string> value = Current().GetString(key)) return std::move(*value);
    ReportIfOtherType(key, ValueType::String);
    return std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) { Current().SetInt(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Current().SetFloat(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Current().SetString(key, value); }
std::int32_t PlayerPrefs::AddInt(std::string_view key, std::int32_t value) {
    using Limits = std::numeric_limits<std::int32_t>;
    const std::int32_t before = GetInt(key, 0);
    // Summed in 64 bits, where two 32-bit values cannot overflow, then clamped: 2147483000 + 1000
    // gives 2147484000 and is stored as 2147483647. Adding 5 more finds before equal to stored, so
    // there is no second warning.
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
