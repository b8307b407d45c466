/*
 * Builds an AdNetworkConfig from JSON field by field; a faulty field is recorded and logged while
 * the value already in place stays. FromJson and FromFile hand ReadConfig a parse function, and
 * ReadConfig checks the root and leaves each behaviour to Reader. The default behaviour is read
 * before the units because every unit starts as a copy of it. For later picks a unit's behaviour
 * or falls back to that default.
 */
#include "platform/adsdk/AdNetworkConfig.h"

#include <functional>
#include <system_error>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/json/Reader.h"

namespace adsdk {

namespace {

using nlohmann::json;

class Reader {
public:
    Reader(std::string_view source, std::vector<std::string>& problems) : source_(source), problems_(problems) {}

    // An empty where means the root itself, and the colon is then left out. Can be const because
    // the list it appends to is held by reference.
    void Problem(const std::string& where, const std::string& what) const {
        problems_.push_back("Ad network configuration " + source_ + (where.empty() ? "" : ": " + where) + " " + what);
        engine::Debug::LogError(problems_.back());
    }

    void Seconds(const json& node, const char* name, const std::string& where, double& into) const {
        // An absent field is no problem and leaves into as it was. The test must precede the
        // lookup: operator[] on a const json must not be given a missing key.
        if (!node.contains(name)) return;
        const json& v = node[name];
        if (v.is_number() && v.get<double>() >= 0)
            into = v.get<double>();
        else
            Problem(where + "." + name, "must be a number of seconds, 0 or more; default kept");
    }

    // b comes in by value holding the fallbacks and is overwritten field by field. With a default
    // latency of 0.8, a unit that gives only fill_rate 0.5 ends up with 0.5 and 0.8.
    AdUnitBehaviour Behaviour(const json& node, const std::string& where, AdUnitBehaviour b) const {
        if (!node.is_object()) {
            Problem(where, "must be an object; defaults used");
            return b;
        }
        if (node.contains("fill_rate")) {
            const json& v = node["fill_rate"];
            if (v.is_number() && v.get<double>() >= 0 && v.get<double>() <= 1)
                b.fillRate = v.get<double>();
            else
                Problem(where + ".fill_rate", "must be a number from 0 to 1; default kept");
        }
        Seconds(node, "latency_seconds", where, b.latencySeconds);
        Seconds(node, "present_seconds", where, b.presentSeconds);
        Seconds(node, "expiry_seconds", where, b.expirySeconds);
        if (node.contains("failure_message")) {
            if (node["failure_message"].is_string())
                b.failureMessage = node["failure_message"].get<std::string>();
            else
                Problem(where + ".failure_message", "must be a text; default kept");
        }
        if (node.contains("failure_code")) {
            // A fractional value such as 3.5 is refused, not cut to 3.
            if (node["failure_code"].is_number_integer())
                b.failureCode = node["failure_code"].get<int>();
            else
                Problem(where + ".failure_code", "must be a whole number; default kept");
        }
        if (node.contains("revenue_micros")) {
            if (node["revenue_micros"].is_number_integer())
                b.revenueMicros = node["revenue_micros"].get<std::int64_t>();
            else
                Problem(where + ".revenue_micros", "must be a whole number; default kept");
        }
        if (node.contains("reward")) {
            const json& r = node["reward"];
            // Type and amount are taken together or not at all: a reward with only a type keeps
            // the whole fallback reward, never a mix of the two.
            if (r.is_object() && r.contains("type") && r["type"].is_string() && r.contains("amount") &&
                r["amount"].is_number()) {
                b.reward = {r["type"].get<std::string>(), r["amount"].get<double>()};
            } else {
                Problem(where + ".reward", "must be {\"type\": text, \"amount\": number}; default kept");
            }
        }
        return b;
    }

private:
    std::string source_;
    // Refers to the problems of the config being filled, so a Reader must not outlive that config.
    std::vector<std::string>& problems_;
};

// The configuration from what parse gives, every problem recorded and logged.
AdNetworkConfig ReadConfig(const std::function<json()>& parse, std::string_view sourceName) {
    AdNetworkConfig config;
    const Reader reader(sourceName, config.problems);
    json root;
    try {
        root = parse();
    } catch (const ::json::ReadError& e) {
        config.problems.push_back("Ad network configuration " + std::string(e.what()) + "; built-in defaults used");
        engine::Debug::LogError(config.problems.back());
        // Nothing has been read into config yet, so apart from the recorded problem it holds the
        // built-in values.
        return config;
    }
    if (!root.is_object()) {
        reader.Problem("", "is not a JSON object; built-in defaults used");
        return config;
    }
    if (root.contains("auto_close")) {
        if (root["auto_close"].is_boolean())
            config.autoClose = root["auto_close"].get<bool>();
        else
            reader.Problem("auto_close", "must be true or false; default kept");
    }
    // Has to stay ahead of the units, which copy config.defaults as it stands when they are read.
    if (root.contains("default")) config.defaults = reader.Behaviour(root["default"], "default", config.defaults);
    if (root.contains("units")) {
        const json& units = root["units"];
        if (!units.is_object()) {
            reader.Problem("units", "must be an object of ad unit ids");
        } else {
            // A unit whose node is not an object still gets an entry, equal to the defaults.
            for (const auto& [id, node] : units.items())
                config.units[id] = reader.Behaviour(node, "units[\"" + id + "\"]", config.defaults);
        }
    }
    return config;
}

}  // namespace

// The reference points into this config, so it must not be used after the config is gone or its
// units are replaced.
const AdUnitBehaviour& AdNetworkConfig::For(std::string_view adUnitId) const {
    if (auto it = units.find(adUnitId); it != units.end()) return it->second;
    return defaults;
}

AdNetworkConfig AdNetworkConfig::FromJson(std::string_view text, std::string_view sourceName) {
    // The leading :: is needed: plain json here names the nlohmann type, not the namespace that
    // holds the file reader.
    return ReadConfig([&] { return ::json::Reader::Parse(text, sourceName); }, sourceName);
}

AdNetworkConfig AdNetworkConfig::FromFile(const std::filesystem::path& file) {
    std::error_code ec;
    // With ec passed in, a failed check returns false instead of throwing, so a path that cannot
    // be examined is treated as a missing file.
    if (!std::filesystem::exists(file, ec)) {
        AdNetworkConfig config;
        config.problems.push_back("Ad network configuration " + file.string() + " not found");
        engine::Debug::Log(config.problems.back() + "; every ad unit fills with the built-in defaults");
        return config;
    }
    return ReadConfig([&] { return ::json::Reader::ReadFile(file); }, file.string());
}

}  // namespace adsdk
