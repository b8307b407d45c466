// prefs list | get | set: read and write the saved preferences, also while the game runs.
#include <charconv>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <type_traits>
#include <utility>

#include "ToolCommand.h"
#include "platform/app/DataDirectory.h"
#include "platform/prefs/SqliteStorage.h"

namespace {

constexpr const char* kPrefsFileName = "prefs.sqlite3";

int Usage(std::ostream& err) {
    err << "usage: brimvale-tool [--data-dir DIR] prefs list\n"
           "       brimvale-tool [--data-dir DIR] prefs get KEY\n"
           "       brimvale-tool [--data-dir DIR] prefs set KEY int|float|string VALUE\n";
    return 2;
}

// list puts one entry per line with tab-separated fields, so those characters are escaped there.
std::string Escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out;
}

// Values are made in place inside the optional: moving a temporary variant in trips GCC 12's false
// "may be used uninitialized" in sanitizer builds.
template <typename T, typename Arg>
std::optional<prefs::Value> MakeValue(Arg&& arg) {
    return std::optional<prefs::Value>(std::in_place, std::in_place_type<T>, std::forward<Arg>(arg));
}

enum class NumberText { Read, NotANumber, OutOfRange };

template <typename T>
NumberText ParseNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ptr != end) return NumberText::NotANumber;
    if (ec == std::errc::result_out_of_range) return NumberText::OutOfRange;
    return ec == std::errc() ? NumberText::Read : NumberText::NotANumber;
}

// A number that does not fit is refused rather than rounded to the nearest value (0 or the
// largest), which would store something the user did not ask for.
template <typename T>
std::optional<prefs::Value> ParseTyped(const std::string& text, const char* notA, const char* range,
                                       std::ostream& err) {
    T value{};
    switch (ParseNumber(text, value)) {
        case NumberText::Read:
            if constexpr (std::is_floating_point_v<T>) {
                // Every comparison with NaN is false: a NaN balance or distance would pass every
                // check the game makes and spread into every sum.
                if (std::isnan(value)) {
                    err << "brimvale-tool: prefs set: '" << text << "' is not a number; the game stores none\n";
                    return std::nullopt;
                }
            }
            return MakeValue<T>(value);
        case NumberText::OutOfRange:
            err << "brimvale-tool: prefs set: '" << text << "' is out of range " << range << "\n";
            break;
        case NumberText::NotANumber: err << "brimvale-tool: prefs set: '" << text << "' is not " << notA << "\n"; break;
    }
    return std::nullopt;
}

std::optional<prefs::Value> ParseValue(const std::string& type, const std::string& text, std::ostream& err) {
    if (type == "string") return MakeValue<std::string>(text);
    if (type == "int")
        return ParseTyped<std::int32_t>(text, "an int (a whole number from -2147483648 to 2147483647)",
                                        "for an int (-2147483648 to 2147483647)", err);
    if (type == "float")
        return ParseTyped<float>(text, "a float (for example 2.5, -1e3, inf)",
                                 "for a float (0, or sizes from 1.4e-45 to 3.4e38)", err);
    err << "brimvale-tool: prefs set: unknown type '" << type << "' (int, float or string)\n";
    return std::nullopt;
}

std::optional<prefs::Value> Lookup(prefs::Storage& storage, const std::string& key) {
    if (auto i = storage.GetInt(key)) return MakeValue<std::int32_t>(*i);
    if (auto f = storage.GetFloat(key)) return MakeValue<float>(*f);
    if (auto s = storage.GetString(key)) return MakeValue<std::string>(std::move(*s));
    return std::nullopt;
}

bool SameValue(const prefs::Value& a, const prefs::Value& b) {
    const auto* fa = std::get_if<float>(&a);
    const auto* fb = std::get_if<float>(&b);
    if (fa && fb && std::isnan(*fa) && std::isnan(*fb)) return true;  // the store keeps no NaN payload
    return a == b;
}

void Store(prefs::Storage& storage, const std::string& key, const prefs::Value& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value))
        storage.SetInt(key, *i);
    else if (const auto* f = std::get_if<float>(&value))
        storage.SetFloat(key, *f);
    else
        storage.SetString(key, std::get<std::string>(value));
}

// Reading needs no file: a data directory the game never ran in simply holds no preferences.
// One that cannot be looked into, or is not a directory, is an error like any other.
std::unique_ptr<prefs::SqliteStorage> Open(const ToolOptions& options, bool create) {
    if (create)
        return std::make_unique<prefs::SqliteStorage>(app::DataDirectory::Ensure(options.dataDir) / kPrefsFileName);
    const std::optional<std::filesystem::path> dir = app::DataDirectory::FindExisting(options.dataDir);
    if (!dir) return nullptr;
    const std::filesystem::path file = *dir / kPrefsFileName;
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (status.type() == std::filesystem::file_type::not_found) return nullptr;
    if (ec) throw std::runtime_error("cannot look for " + file.string() + ": " + ec.message());
    return std::make_unique<prefs::SqliteStorage>(file);
}

int List(ToolInvocation& inv) {
    auto storage = Open(inv.options, false);
    if (!storage) return 0;
    for (const prefs::KeyInfo& k : storage->Keys())
        inv.out << Escaped(k.key) << '\t' << prefs::Storage::TypeName(k.type) << '\t' << Escaped(k.text) << '\n';
    return 0;
}

int Get(ToolInvocation& inv, const std::string& key) {
    auto storage = Open(inv.options, false);
    std::optional<prefs::Value> value = storage ? Lookup(*storage, key) : std::nullopt;
    if (!value) {
        inv.err << "brimvale-tool: prefs get: no value under '" << key << "'\n";
        return 1;
    }
    inv.out << prefs::Storage::ToText(*value) << '\n';
    return 0;
}

int Set(ToolInvocation& inv, const std::string& key, const std::string& type, const std::string& text) {
    std::optional<prefs::Value> value = ParseValue(type, text, inv.err);
    if (!value) return 2;
    auto storage = Open(inv.options, true);
    Store(*storage, key, *value);
    storage->Save();
    // A failed write is kept in memory by the storage, so reading it back alone would not tell;
    // together with what is still unsaved it tells the user the truth.
    std::optional<prefs::Value> stored = Lookup(*storage, key);
    if (storage->UnsavedCount() > 0 || !stored || !SameValue(*stored, *value)) {
        inv.err << "brimvale-tool: prefs set: could not write '" << key << "' to " << storage->File().string() << "\n";
        return 1;
    }
    return 0;
}

int Run(ToolInvocation& inv) {
    const auto& a = inv.args;
    if ((a.size() == 2 && a[0] == "get") || (a.size() == 4 && a[0] == "set")) {
        if (a[1].empty()) {
            inv.err << "brimvale-tool: prefs " << a[0] << ": the key must not be empty\n";
            return 2;
        }
    }
    try {
        if (a.size() == 1 && a[0] == "list") return List(inv);
        if (a.size() == 2 && a[0] == "get") return Get(inv, a[1]);
        if (a.size() == 4 && a[0] == "set") return Set(inv, a[1], a[2], a[3]);
    } catch (const std::exception& e) {  // StorageOpenError, or a data directory that cannot be made
        inv.err << "brimvale-tool: " << e.what() << "\n";
        return 1;
    }
    return Usage(inv.err);
}

const ToolCommand prefsCommand("prefs", "prefs list | get KEY | set KEY int|float|string VALUE", Run);

}  // namespace
