/*
 * Turns the typed getters and setters into the backend's untyped Read and Write, and builds
 * listings from ReadAll. The variant carries the type: setters pick the alternative, and getters
 * accept only that one.
 */
#include "platform/prefs/Storage.h"

#include <cstdio>

namespace prefs {

namespace {

// Empty both when the key is absent and when it holds another type: an int 3 asked for as a float
// is not converted.
template <typename T>
std::optional<T> As(std::optional<Value> value) {
    if (!value) return std::nullopt;
    if (T* typed = std::get_if<T>(&*value)) return std::move(*typed);
    return std::nullopt;
}

}  // namespace

bool Storage::ReadInt(std::string_view key, std::int32_t& value) {
    std::optional<std::int32_t> typed = As<std::int32_t>(Read(key));
    // A miss leaves the caller's variable untouched.
    if (typed) value = *typed;
    return typed.has_value();
}

bool Storage::ReadFloat(std::string_view key, float& value) {
    std::optional<float> typed = As<float>(Read(key));
    if (typed) value = *typed;
    return typed.has_value();
}
std::optional<std::string> Storage::GetString(std::string_view key) { return As<std::string>(Read(key)); }

void Storage::SetInt(std::string_view key, std::int32_t value) { Write(key, Value(value)); }
void Storage::SetFloat(std::string_view key, float value) { Write(key, Value(value)); }
void Storage::SetString(std::string_view key, std::string_view value) {
    Write(key, Value(std::in_place_type<std::string>, value));
}

std::vector<KeyInfo> Storage::Keys() {
    std::vector<KeyInfo> keys;
    for (auto& [key, value] : ReadAll()) keys.push_back({std::move(key), TypeOf(value), ToText(value)});
    return keys;
}

// Relies on ValueType listing its members in the variant's order: index 1 is the float alternative
// and also ValueType::Float.
ValueType Storage::TypeOf(const Value& value) { return static_cast<ValueType>(value.index()); }

const char* Storage::TypeName(ValueType type) {
    switch (type) {
        case ValueType::Int: return "int";
        case ValueType::Float: return "float";
        case ValueType::String: return "string";
    }
    return "?";
}

std::string Storage::ToText(const Value& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
    if (const auto* f = std::get_if<float>(&value)) {
        // Nine significant digits are enough for any float to read back bit for bit.
        char buffer[32];
        // For example, 0.1f becomes 0.100000001, where fewer digits could read back as a
        // neighbouring float.
        std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(*f));
        return buffer;
    }
    return std::get<std::string>(value);
}

}  // namespace prefs
