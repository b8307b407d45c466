#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "core/PrefsStore.h"

// One saved value: the key it lives under, its type and what an absent value reads as. Callers
// read and write it only through here, so the key's string, its encoding and its default are
// spelled once (the declarations are in SavedKeys). T is one of the store's types: a 32-bit int,
// a float, a boolean (stored as "true" / "false") or a string.
template <typename T>
class SavedValue {
    static_assert(std::is_same_v<T, std::int32_t> || std::is_same_v<T, float> || std::is_same_v<T, bool> ||
                      std::is_same_v<T, std::string>,
                  "a saved value is an int, a float, a bool or a string");

public:
    SavedValue(std::string key, T fallback) : key_(std::move(key)), fallback_(std::move(fallback)) {}

    const std::string& Key() const { return key_; }
    // What an absent value reads as.
    const T& Default() const { return fallback_; }
    // The same stored value as a reader that takes a different default sees it; the declaration
    // says which reader that is.
    SavedValue WithDefault(T fallback) const { return SavedValue(key_, std::move(fallback)); }

    bool Exists() const { return PrefsStore::HasKey(key_); }

    // A stored boolean that is not one reads as the default, logged once (PrefsStore::ReadBool).
    T Read() const {
        if constexpr (std::is_same_v<T, std::int32_t>)
            return PrefsStore::GetInt(key_, fallback_);
        else if constexpr (std::is_same_v<T, float>)
            return PrefsStore::GetFloat(key_, fallback_);
        else if constexpr (std::is_same_v<T, bool>)
            return PrefsStore::ReadBool(key_, fallback_);
        else
            return PrefsStore::GetString(key_, fallback_);
    }

    void Write(const T& value) const {
        if constexpr (std::is_same_v<T, std::int32_t>)
            PrefsStore::SetInt(key_, value);
        else if constexpr (std::is_same_v<T, float>)
            PrefsStore::SetFloat(key_, value);
        else if constexpr (std::is_same_v<T, bool>)
            PrefsStore::SetBool(key_, value);
        else
            PrefsStore::SetString(key_, value);
    }

    // Adds to the stored number, an absent one counting as 0 (not as the default), as the
    // store's add helpers do; ints stop at their limits.
    void Add(T amount) const requires(std::is_same_v<T, std::int32_t> || std::is_same_v<T, float>) {
        if constexpr (std::is_same_v<T, std::int32_t>)
            PrefsStore::SetIntAdd(key_, amount);
        else
            PrefsStore::SetFloatAdd(key_, amount);
    }

private:
    std::string key_;
    T fallback_;
};

using SavedInt = SavedValue<std::int32_t>;
using SavedFloat = SavedValue<float>;
using SavedBool = SavedValue<bool>;
using SavedString = SavedValue<std::string>;
