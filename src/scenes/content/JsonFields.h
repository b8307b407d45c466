#pragma once
#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/Vector3.h"

namespace scenes {

// A content file that breaks its own rules; the message names the field by its path in the file
// ("missions[3].start.along must be a number from 0 to 100000").
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads the fields of one JSON object of a content file, checking each against its rules and
// naming the field in every complaint. Every content reader uses it, so the files fail alike.
class JsonFields {
public:
    using json = nlohmann::json;

    // `where` is the object's path in the file; empty for the top level.
    JsonFields(const json& node, std::string where);

    bool Has(const char* name) const { return node_.contains(name); }
    const json* Child(const char* name) const { return Has(name) ? &node_[name] : nullptr; }
    const json& Required(const char* name) const;

    float Number(const char* name, float fallback, float min, float max) const;
    int Whole(const char* name, int fallback, int min, int max) const;
    bool Flag(const char* name, bool fallback) const;
    // Without a fallback the field is required; allowEmpty=false refuses "".
    std::string Text(const char* name, std::optional<std::string> fallback = std::nullopt,
                     bool allowEmpty = true) const;
    // [width, height, depth], each from min to max.
    engine::Vector3 Size(const char* name, engine::Vector3 fallback, float min, float max) const;

    template <class T, size_t N>
    T Choice(const char* name, const std::array<std::pair<std::string_view, T>, N>& choices) const {
        const json& v = Required(name);
        if (v.is_string())
            for (const auto& [text, value] : choices)
                if (v.get<std::string>() == text) return value;
        std::string names;
        for (const auto& choice : choices) names += (names.empty() ? "" : ", ") + std::string(choice.first);
        Fail(name, "must be one of " + names);
    }

    // Each element of a list field with its path; a missing field is an empty list.
    template <class Fn>
    void Each(const char* name, Fn fn) const {
        const json* v = Child(name);
        if (!v) return;
        if (!v->is_array()) Fail(name, "must be a list");
        for (size_t i = 0; i < v->size(); ++i) fn((*v)[i], Path(name) + "[" + std::to_string(i) + "]");
    }

    std::string Path(std::string_view field) const;
    const std::string& where() const { return where_; }
    [[noreturn]] void Fail(std::string_view field, const std::string& what) const;

    // A finite number from min to max, or a ContentError naming `path`.
    static float CheckNumber(const json& v, const std::string& path, float min, float max);
    static std::string Plain(double v);

private:
    const json& node_;
    std::string where_;
};

}  // namespace scenes
