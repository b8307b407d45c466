/*
 * Reads the missions JSON into a MissionContent. Load fetches the text, Parse wraps ParseOrThrow,
 * and the small Read functions each build one struct from one JSON node, passing the node's path
 * along so that a complaint can name the field. A broken rule throws from whatever depth it is
 * found at; Parse catches it and returns a fresh object holding only the error, so callers check
 * ok() before using the missions.
 */
#include "scenes/content/MissionContent.h"

#include <array>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "platform/app/Assets.h"
#include "platform/json/Reader.h"
#include "scenes/content/JsonFields.h"

namespace scenes {

namespace {

using nlohmann::json;
using Types = MissionsManager::MissionsTypes;

// Serves both ways: ReadMission looks up the type by its text, and TypeName finds the text for a
// type. A type missing here cannot be read from content and is named "Unknown".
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

constexpr float kFar = 100000.0f;    // metres along the road, wrapping
constexpr float kWide = 500.0f;      // metres to the side
constexpr float kLongest = 3600.0f;  // seconds of countdown

using Fields = JsonFields;

MissionContent::Place ReadPlace(const json& node, const std::string& where) {
    Fields f(node, where);
    // Number would quietly fall back to 0, so the field is demanded first; only "side" may be left
    // out.
    f.Required("along");
    return {f.Number("along", 0.0f, -kFar, kFar), f.Number("side", 0.0f, -kWide, kWide)};
}

MissionContent::Car ReadCar(const json& node, const std::string& where) {
    Fields f(node, where);
    MissionContent::Car car;
    car.kind = f.Choice("kind", kCarKinds);
    car.side = f.Number("side", 0.0f, -kWide, kWide);
    // Signed: 20 stands behind the start, -20 ahead of it.
    car.behind = f.Number("behind", 0.0f, -1000.0f, 1000.0f);
    car.maxSpeed = f.Number("maxSpeed", car.maxSpeed, 0.0f, 400.0f);
    return car;
}

MissionContent::Row ReadRow(const json& node, const std::string& where) {
    Fields f(node, where);
    f.Required("from");
    f.Required("to");
    MissionContent::Row row;
    row.from = f.Number("from", 0.0f, -kFar, kFar);
    row.to = f.Number("to", 0.0f, -kFar, kFar);
    row.every = f.Number("every", row.every, 1.0f, 1000.0f);
    row.side = f.Number("side", 0.0f, -kWide, kWide);
    // Positions are compared as written, before any wrapping. A row across the road's first point
    // is written from -50 to 30; one from 90 to 10 is refused.
    if (row.to < row.from) throw ContentError(where + ".to must not be before its from");
    return row;
}

MissionContent::Entry ReadMission(const json& node, const std::string& where, size_t index) {
    Fields f(node, where);
    MissionContent::Entry m;
    // The index counts from zero, so the first mission without an id becomes "Mission1".
    m.id = f.Text("id", "Mission" + std::to_string(index + 1));
    m.type = f.Choice("type", kTypes);
    m.start = ReadPlace(f.Required("start"), f.Path("start"));
    if (f.Has("finish")) m.finish = ReadPlace(node["finish"], f.Path("finish"));
    m.positionMustBe = f.Whole("positionMustBe", m.positionMustBe, 1, 100);
    m.damage = f.Number("damage", m.damage, 0.0f, 100.0f);
    m.time = f.Number("time", 0.0f, 0.0f, kLongest);
    m.quickJump = f.Flag("quickJump", false);
    f.Each("cars", [&m](const json& car, const std::string& path) { m.cars.push_back(ReadCar(car, path)); });
    f.Each("breakables",
           [&m](const json& row, const std::string& path) { m.breakables.push_back(ReadRow(row, path)); });
    // Either one is enough: a mission with a finish may leave the time at 0, meaning no countdown,
    // and one without a finish needs a time above 0.
    if (!m.finish && m.time <= 0.0f)
        throw ContentError(where + " has neither a finish nor a time, so nothing would ever end it");
    return m;
}

MissionContent ParseOrThrow(std::string_view text, std::string_view sourceName) {
    // Kept in a named variable because Fields holds only a reference to the node it reads.
    const json root = ::json::Reader::Parse(text, sourceName);
    Fields f(root, std::string(sourceName));
    MissionContent content;
    f.Each("meetingPoints",
           [&](const json& p, const std::string& path) { content.meetingPoints.push_back(ReadPlace(p, path)); });
    // Each takes a missing list for an empty one, so this one check covers both cases.
    if (content.meetingPoints.empty()) throw ContentError(f.Path("meetingPoints") + " must list at least one place");
    content.meetingZone = f.Size("meetingZone", content.meetingZone, 0.1f, 1000.0f);
    content.startZone = f.Size("startZone", content.startZone, 0.1f, 1000.0f);
    content.finishGate = f.Size("finishGate", content.finishGate, 0.1f, 1000.0f);
    f.Each("deadAreas", [&](const json& a, const std::string& path) {
        Fields area(a, path);
        // The place's fields sit beside "size" in the same object, so the node is read twice; a
        // missing size takes the struct's default of 30 by 4 by 30.
        content.deadAreas.push_back(
            {ReadPlace(a, path), area.Size("size", MissionContent::DeadArea{}.size, 0.1f, 1000.0f)});
    });
    // The key must be present, though an empty list passes.
    f.Required("missions");
    f.Each("missions", [&](const json& m, const std::string& path) {
        // The size before the push is the new mission's zero-based index.
        content.missions.push_back(ReadMission(m, path, content.missions.size()));
    });
    return content;
}

}  // namespace

MissionContent MissionContent::Parse(std::string_view json, std::string_view sourceName) {
    try {
        // The content is built inside ParseOrThrow, so a throw drops the partial result with it.
        return ParseOrThrow(json, sourceName);
    } catch (const ::json::ReadError& e) {
        MissionContent empty;
        empty.error_ = e.what();
        return empty;
    } catch (const std::exception& e) {
        MissionContent empty;
        empty.error_ = std::string(sourceName) + ": " + e.what();
        return empty;
    }
}

MissionContent MissionContent::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        MissionContent empty;
        empty.error_ = file.string() + ": cannot be read";
        return empty;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.filename().string());
}

std::filesystem::path MissionContent::DefaultFile() { return app::Assets::Path("content/missions.json"); }

// The view points at string literals, so it stays valid for the whole run.
std::string_view MissionContent::TypeName(MissionsManager::MissionsTypes type) {
    for (const auto& [text, value] : kTypes)
        if (value == type) return text;
    return "Unknown";
}

}  // namespace scenes
