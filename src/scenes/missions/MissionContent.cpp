/*
 * Reads the missions' JSON into a MissionContent and checks types and ranges on the way. Load
 * reads the file and hands its text to Parse, which runs the throwing reader; that walks the
 * document through Fields, one object at a time, passing down the path that complaints quote. The
 * first broken rule ends the reading. Parse then returns an empty content whose error_ holds the
 * message, so callers get either everything or nothing.
 */
#include "scenes/missions/MissionContent.h"

#include <array>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "platform/app/Assets.h"

namespace scenes {

namespace {

using nlohmann::json;
using Types = MissionsManager::MissionsTypes;

// A broken content rule. It derives from std::runtime_error, so the handler in Parse turns it into
// the error text.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Used in both directions: Choice turns the text into a type, TypeName a type into its text. The
// comparison is exact, so "race" is refused.
constexpr std::array<std::pair<std::string_view, Types>, 5> kTypes = {{
    {"Race", Types::Race},
    {"Stunt", Types::Stunt},
    {"BreakObjects", Types::BreakObjects},
    {"ChaseAndDamage", Types::ChaseAndDamage},
    {"Police", Types::Police},
}};
constexpr std::array<std::pair<std::string_view, MissionContent::Car::Kind>, 3> kCarKinds = {{
    {"rival", MissionContent::Car::Kind::Rival},
    {"police", MissionContent::Car::Kind::Police},
    {"target", MissionContent::Car::Kind::Target},
}};

constexpr float kFar = 100000.0f;   // metres along the road, wrapping
constexpr float kWide = 500.0f;     // metres to the side
constexpr float kLongest = 3600.0f;  // seconds of countdown

// Limits as a person would write them: the stream gives 0.1 and 400, where std::to_string would
// give 0.100000 and 400.000000.
std::string Plain(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// One JSON object's fields, each complaint naming the field by its path in the file.
class Fields {
public:
    // Keeps a reference to the node, so the parsed document must outlive this object. The path is
    // copied or moved in, and the check reads the member because the parameter has been moved
    // from.
    Fields(const json& node, std::string where) : node_(node), where_(std::move(where)) {
        if (!node_.is_object()) throw ContentError(where_ + " must be an object");
    }

    bool Has(const char* name) const { return node_.contains(name); }
    // The check must come first: indexing a const JSON object with a key it lacks is undefined
    // behaviour. Some callers drop the result and call this just to insist on a field before
    // reading it with Number, which would accept its absence.
    const json& Required(const char* name) const {
        if (!Has(name)) throw ContentError(Path(name) + " is missing");
        return node_[name];
    }
    // The fallback stands in for a missing field only. A field that is present but wrong, null
    // included, is an error. Both limits are allowed values, and the comparison is made in double
    // before the value is narrowed to float.
    float Number(const char* name, float fallback, float min, float max) const {
        if (!Has(name)) return fallback;
        const json& v = node_[name];
        if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < min || v.get<double>() > max)
            throw ContentError(Path(name) + " must be a number from " + Plain(min) + " to " + Plain(max));
        return v.get<float>();
    }
    int Whole(const char* name, int fallback, int min, int max) const {
        if (!Has(name)) return fallback;
        const json& v = node_[name];
        // The value is compared as a long long, so 5000000000 is refused here and not cut down to
        // an int first. 2.0 is refused too, since JSON stores it as a floating-point number.
        if (!v.is_number_integer() || v.get<long long>() < min || v.get<long long>() > max)
            throw ContentError(Path(name) + " must be a whole number from " + std::to_string(min) + " to " + std::to_string(max));
        return v.get<int>();
    }
    bool Flag(const char* name, bool fallback) const {
        if (!Has(name)) return fallback;
        if (!node_[name].is_boolean()) throw ContentError(Path(name) + " must be true or false");
        return node_[name].get<bool>();
    }
    std::string Text(const char* name, std::string fallback) const {
        if (!Has(name)) return fallback;
        if (!node_[name].is_string()) throw ContentError(Path(name) + " must be a text");
        return node_[name].get<std::string>();
    }
    // All three numbers must be given; a partial size is an error and is not filled up from the
    // fallback.
    engine::Vector3 Size(const char* name, engine::Vector3 fallback) const {
        if (!Has(name)) return fallback;
        const json& v = node_[name];
        const std::string path = Path(name);
        if (!v.is_array() || v.size() != 3) throw ContentError(path + " must be [width, height, depth]");
        float out[3];
        for (size_t i = 0; i < 3; ++i) {
            if (!v[i].is_number() || !std::isfinite(v[i].get<double>()) || v[i].get<double>() < 0.1 || v[i].get<double>() > 1000.0)
                throw ContentError(path + " must hold numbers from 0.1 to 1000");
            out[i] = v[i].get<float>();
        }
        return {out[0], out[1], out[2]};
    }
    template <class T, size_t N>
    T Choice(const char* name, const std::array<std::pair<std::string_view, T>, N>& choices) const {
        // The field has no fallback. A value that is not a string skips the search and ends in the
        // same complaint as an unknown word, with the accepted words listed.
        const json& v = Required(name);
        if (v.is_string())
            for (const auto& [text, value] : choices)
                if (v.get<std::string>() == text) return value;
        std::string names;
        for (const auto& choice : choices) names += (names.empty() ? "" : ", ") + std::string(choice.first);
        throw ContentError(Path(name) + " must be one of " + names);
    }
    // Each element of an array field, with its path; a missing field is an empty array.
    template <class Fn>
    void Each(const char* name, Fn fn) const {
        if (!Has(name)) return;
        const json& v = node_[name];
        if (!v.is_array()) throw ContentError(Path(name) + " must be a list");
        // Indexes in paths count from 0, so the second mission's start is reported under
        // "missions[1].start".
        for (size_t i = 0; i < v.size(); ++i) fn(v[i], Path(name) + "[" + std::to_string(i) + "]");
    }
    std::string Path(std::string_view field) const { return where_ + "." + std::string(field); }
    const std::string& where() const { return where_; }

private:
    const json& node_;
    std::string where_;
};

MissionContent::Place ReadPlace(const json& node, const std::string& where) {
    Fields f(node, where);
    // Without this a forgotten "along" would quietly become 0, a valid place on the road. "side"
    // may be left out and means 0.
    f.Required("along");
    return {f.Number("along", 0.0f, -kFar, kFar), f.Number("side", 0.0f, -kWide, kWide)};
}

MissionContent::Car ReadCar(const json& node, const std::string& where) {
    Fields f(node, where);
    MissionContent::Car car;
    car.kind = f.Choice("kind", kCarKinds);
    car.side = f.Number("side", 0.0f, -kWide, kWide);
    car.behind = f.Number("behind", 0.0f, -1000.0f, 1000.0f);
    // The struct's own initial value serves as the fallback, so the default is kept in one place.
    car.maxSpeed = f.Number("maxSpeed", car.maxSpeed, 0.0f, 400.0f);
    return car;
}

MissionContent::Row ReadRow(const json& node, const std::string& where) {
    Fields f(node, where);
    // Both ends are required for the same reason as a place's "along": Number would read a missing
    // one as 0.
    f.Required("from");
    f.Required("to");
    MissionContent::Row row;
    row.from = f.Number("from", 0.0f, -kFar, kFar);
    row.to = f.Number("to", 0.0f, -kFar, kFar);
    row.every = f.Number("every", row.every, 1.0f, 1000.0f);
    row.side = f.Number("side", 0.0f, -kWide, kWide);
    // Equal ends are accepted: from 200 to 200 passes, from 200 to 150 does not.
    if (row.to < row.from) throw ContentError(where + ".to must not be before its from");
    return row;
}

MissionContent::Entry ReadMission(const json& node, const std::string& where, size_t index) {
    Fields f(node, where);
    MissionContent::Entry m;
    // The index counts from 0 and the made-up names from 1, so the first mission without an id
    // becomes "Mission1".
    m.id = f.Text("id", "Mission" + std::to_string(index + 1));
    m.type = f.Choice("type", kTypes);
    m.start = ReadPlace(f.Required("start"), f.Path("start"));
    // Left empty when the field is missing, which the check at the end relies on to tell a mission
    // without a finish.
    if (f.Has("finish")) m.finish = ReadPlace(node["finish"], f.Path("finish"));
    m.positionMustBe = f.Whole("positionMustBe", m.positionMustBe, 1, 100);
    m.damage = f.Number("damage", m.damage, 0.0f, 100.0f);
    m.time = f.Number("time", 0.0f, 0.0f, kLongest);
    m.quickJump = f.Flag("quickJump", false);
    f.Each("cars", [&m](const json& car, const std::string& path) { m.cars.push_back(ReadCar(car, path)); });
    f.Each("breakables", [&m](const json& row, const std::string& path) { m.breakables.push_back(ReadRow(row, path)); });
    // Either one is enough: a finish with time 0 passes, and so does a time of 60 without a
    // finish.
    if (!m.finish && m.time <= 0.0f)
        throw ContentError(where + " has neither a finish nor a time, so nothing would ever end it");
    return m;
}

MissionContent ParseOrThrow(std::string_view text, std::string_view sourceName) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& e) {
        // Syntax errors are reworded here; other exceptions from the parser pass through to Parse,
        // which catches them as well.
        throw ContentError("not valid JSON (" + std::string(e.what()) + ")");
    }
    Fields f(root, std::string(sourceName));
    MissionContent content;
    f.Each("meetingPoints", [&](const json& p, const std::string& path) { content.meetingPoints.push_back(ReadPlace(p, path)); });
    // Each treats a missing list as empty, so this one check catches both a missing and an empty
    // list.
    if (content.meetingPoints.empty()) throw ContentError(f.Path("meetingPoints") + " must list at least one place");
    content.meetingZone = f.Size("meetingZone", content.meetingZone);
    content.startZone = f.Size("startZone", content.startZone);
    content.finishGate = f.Size("finishGate", content.finishGate);
    f.Each("deadAreas", [&](const json& a, const std::string& path) {
        // The same object is read twice: ReadPlace takes its position fields, and this second view
        // takes the optional size.
        Fields area(a, path);
        content.deadAreas.push_back({ReadPlace(a, path), area.Size("size", MissionContent::DeadArea{}.size)});
    });
    // Each would skip a missing list, so the field is demanded first. An empty list is accepted.
    f.Required("missions");
    f.Each("missions", [&](const json& m, const std::string& path) {
        // The mission is read before it is appended, so the current size is its index: 0 for the
        // first.
        content.missions.push_back(ReadMission(m, path, content.missions.size()));
    });
    return content;
}

}  // namespace

MissionContent MissionContent::Parse(std::string_view json, std::string_view sourceName) {
    try {
        return ParseOrThrow(json, sourceName);
    } catch (const std::exception& e) {
        // A fresh object, so nothing read before the failure reaches the caller.
        MissionContent empty;
        empty.error_ = std::string(sourceName) + ": " + e.what();
        return empty;
    }
}

// An unreadable file is reported the same way as bad content, through error_ and not by an
// exception.
MissionContent MissionContent::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        MissionContent empty;
        empty.error_ = file.string() + ": cannot be read";
        return empty;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // Messages about the content name just the file, without its folders; the one above for an
    // unreadable file gives the whole path.
    return Parse(text.str(), file.filename().string());
}

std::filesystem::path MissionContent::DefaultFile() { return app::Assets::Path("content/missions.json"); }

// The returned view points into string literals, so it stays valid for the whole run. A value that
// is not in the table gives "Unknown".
std::string_view MissionContent::TypeName(MissionsManager::MissionsTypes type) {
    for (const auto& [text, value] : kTypes)
        if (value == type) return text;
    return "Unknown";
}

}  // namespace scenes
