/*
 * Checks and converts the fields of one JSON object, throwing ContentError when a value breaks its
 * rule. The optional readers return the fallback for an absent field but never for a wrong one,
 * and messages get the field's full path from Path.
 */
#include "scenes/content/JsonFields.h"

#include <cmath>
#include <sstream>

namespace scenes {

// Only a reference to the node is kept, so the parsed document must outlive this reader.
JsonFields::JsonFields(const json& node, std::string where) : node_(node), where_(std::move(where)) {
    if (!node_.is_object()) Fail("", "must be an object");
}

const JsonFields::json& JsonFields::Required(const char* name) const {
    if (!Has(name)) Fail(name, "is missing");
    return node_[name];
}

float JsonFields::Number(const char* name, float fallback, float min, float max) const {
    if (!Has(name)) return fallback;
    return CheckNumber(node_[name], Path(name), min, max);
}

int JsonFields::Whole(const char* name, int fallback, int min, int max) const {
    if (!Has(name)) return fallback;
    const json& v = node_[name];
    // The value is compared as long long before it is narrowed, so 2147483648 is refused rather
    // than wrapped. A number written 5.0 counts as a float and is refused too.
    if (!v.is_number_integer() || v.get<long long>() < min || v.get<long long>() > max)
        Fail(name, "must be a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    return v.get<int>();
}

bool JsonFields::Flag(const char* name, bool fallback) const {
    if (!Has(name)) return fallback;
    if (!node_[name].is_boolean()) Fail(name, "must be true or false");
    return node_[name].get<bool>();
}

std::string JsonFields::Text(const char* name, std::optional<std::string> fallback, bool allowEmpty) const {
    if (!Has(name)) {
        if (!fallback) Fail(name, "is missing");
        return *fallback;
    }
    const json& v = node_[name];
    if (!v.is_string() || (!allowEmpty && v.get<std::string>().empty()))
        Fail(name, allowEmpty ? "must be a text" : "must be a non-empty text");
    return v.get<std::string>();
}

engine::Vector3 JsonFields::Size(const char* name, engine::Vector3 fallback, float min, float max) const {
    if (!Has(name)) return fallback;
    const json& v = node_[name];
    const std::string path = Path(name);
    if (!v.is_array() || v.size() != 3) Fail(name, "must be [width, height, depth]");
    // The three parts share one path, so the message names the field but not which number is
    // wrong.
    return {CheckNumber(v[0], path, min, max), CheckNumber(v[1], path, min, max), CheckNumber(v[2], path, min, max)};
}

// Inside "cars[2]" the field "price" gives "cars[2].price"; at the top level it is just "price",
// and an empty field names the object itself.
std::string JsonFields::Path(std::string_view field) const {
    if (field.empty()) return where_;
    return where_.empty() ? std::string(field) : where_ + "." + std::string(field);
}

void JsonFields::Fail(std::string_view field, const std::string& what) const {
    throw ContentError(Path(field) + " " + what);
}

float JsonFields::CheckNumber(const json& v, const std::string& path, float min, float max) {
    // NaN would pass both range comparisons, so finiteness is tested separately.
    if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < min || v.get<double>() > max)
        throw ContentError(path + " must be a number from " + Plain(min) + " to " + Plain(max));
    return v.get<float>();
}

// Stream formatting keeps limits short: 0.5 prints as "0.5", where std::to_string gives
// "0.500000".
std::string JsonFields::Plain(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

}  // namespace scenes
