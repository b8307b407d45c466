/*
 * Turns the driving map's JSON into a DrivingMap, checking each value as it is read. Load reads
 * the file's text and hands it to Parse, which runs Read inside a try block. The Read helpers
 * report a broken rule by throwing, and Parse turns the exception into an otherwise empty map with
 * its error text set. The road comes first, because its width sets how far to the side the spawn,
 * stations and props may stand.
 */
#include "scenes/content/DrivingMap.h"

#include <array>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "platform/app/Assets.h"
#include "platform/json/Reader.h"
#include "scenes/content/CarCatalogue.h"
#include "scenes/content/JsonFields.h"

namespace scenes {

namespace {

using nlohmann::json;

using Fields = JsonFields;
using MapError = ContentError;

constexpr float kFar = 100000.0f;  // metres: nothing on the map is further out
// Fewer points than this are refused before any of them is read, so the code after the loop can
// rely on front() and back().
constexpr size_t kMinRoadPoints = 4;

// Each point is compared with the one before it, and at the end the last with the first, since the
// road joins those two as well. After [0, 0], a point at [0, 0.5] is refused.
std::vector<engine::Vector2> ReadRoadPoints(const json& node, const std::string& where) {
    if (!node.is_array() || node.size() < kMinRoadPoints)
        throw MapError(where + " must list at least " + std::to_string(kMinRoadPoints) + " points [x, z]");
    std::vector<engine::Vector2> points;
    for (size_t i = 0; i < node.size(); ++i) {
        const std::string path = where + "[" + std::to_string(i) + "]";
        const json& p = node[i];
        if (!p.is_array() || p.size() != 2) throw MapError(path + " must be [x, z]");
        engine::Vector2 point{Fields::CheckNumber(p[0], path, -kFar, kFar),
                              Fields::CheckNumber(p[1], path, -kFar, kFar)};
        // Two control points in one place leave the road without a direction there.
        if (!points.empty() && (point - points.back()).magnitude() < 1.0f)
            throw MapError(path + " is less than a metre from the point before it");
        points.push_back(point);
    }
    if ((points.front() - points.back()).magnitude() < 1.0f)
        throw MapError(where + " must not repeat its first point at the end: the road closes by itself");
    return points;
}

// Both fields may be left out, which puts the place on the centreline at the first control point.
// The side limit is twenty road widths: a 12 m road allows -240 to 240.
DrivingMap::Place ReadPlace(const Fields& f, float roadWidth) {
    DrivingMap::Place place;
    place.along = f.Number("along", 0.0f, 0.0f, kFar);
    place.side = f.Number("side", 0.0f, -roadWidth * 20.0f, roadWidth * 20.0f);
    return place;
}

std::vector<DrivingMap::Place> ReadPlaces(const Fields& map, const char* name, float roadWidth) {
    std::vector<DrivingMap::Place> out;
    const json* list = map.Child(name);
    if (!list) return out;
    if (!list->is_array()) map.Fail(name, "must be a list");
    for (size_t i = 0; i < list->size(); ++i)
        out.push_back(ReadPlace(Fields((*list)[i], map.Path(name) + "[" + std::to_string(i) + "]"), roadWidth));
    return out;
}

std::vector<DrivingMap::Prop> ReadProps(const Fields& map, const char* name, float roadWidth) {
    std::vector<DrivingMap::Prop> out;
    const json* list = map.Child(name);
    if (!list) return out;
    if (!list->is_array()) map.Fail(name, "must be a list");
    for (size_t i = 0; i < list->size(); ++i) {
        const Fields f((*list)[i], map.Path(name) + "[" + std::to_string(i) + "]");
        DrivingMap::Prop prop;
        prop.place = ReadPlace(f, roadWidth);
        // A prop without a size keeps the struct's default of 1 by 1 by 1.
        prop.size = f.Size("size", prop.size, 0.1f, 20.0f);
        out.push_back(prop);
    }
    return out;
}

// Accepts a relative path such as "props/tree.glb". Every part of the path is looked at, so
// "props/../tree.glb" is refused too, and the extension must match exactly, in lower case.
std::string ReadModelName(const json& node, const std::string& where) {
    if (!node.is_string()) throw MapError(where + " must be a model's file name");
    const std::string name = node.get<std::string>();
    const std::filesystem::path path(name);
    bool inside = !name.empty() && path.is_relative() && path.extension() == ".glb";
    for (const auto& part : path) inside = inside && part != ".." && part != ".";
    if (!inside) throw MapError(where + " must name a .glb file under the models folder");
    return name;
}

std::vector<DrivingMap::SceneryRow> ReadScenery(const Fields& map) {
    std::vector<DrivingMap::SceneryRow> rows;
    map.Each("scenery", [&rows](const json& node, const std::string& where) {
        const Fields f(node, where);
        DrivingMap::SceneryRow row;
        const json& models = f.Required("models");
        if (!models.is_array() || models.empty()) f.Fail("models", "must list at least one model");
        for (size_t i = 0; i < models.size(); ++i)
            row.models.push_back(ReadModelName(models[i], f.Path("models") + "[" + std::to_string(i) + "]"));
        row.from = f.Number("from", 0.0f, 0.0f, kFar);
        // The row's start is both the fallback and the lower limit, so a row without "to" begins
        // and ends at one spot, and one that runs backwards is refused.
        row.to = f.Number("to", row.from, row.from, kFar);
        // The minimum of one metre keeps the step above zero, so that walking the row gets from
        // its start to its end.
        row.every = f.Number("every", row.every, 1.0f, kFar);
        row.side = f.Number("side", row.side, -kFar, kFar);
        row.jitter = f.Number("jitter", 0.0f, 0.0f, 100.0f);
        using Turn = DrivingMap::SceneryRow::Turn;
        // Choice treats its field as required, so it is asked only when the field is there;
        // otherwise the row keeps FaceRoad.
        if (f.Has("turn"))
            row.turn = f.Choice(
                "turn", std::array<std::pair<std::string_view, Turn>, 3>{
                            {{"faceRoad", Turn::FaceRoad}, {"free", Turn::Free}, {"acrossRoad", Turn::AcrossRoad}}});
        rows.push_back(std::move(row));
    });
    return rows;
}

// Optional fields pass the map's current value as their fallback, so the defaults live in the
// struct alone. A throw part way leaves the map half filled, and Parse discards it.
void Read(const json& doc, DrivingMap& map) {
    const Fields top(doc, "map");
    const Fields road(top.Required("road"), "road");
    map.roadPoints = ReadRoadPoints(road.Required("points"), road.Path("points"));
    map.roadWidth = road.Number("width", map.roadWidth, 4.0f, 60.0f);
    map.waypointSpacing = road.Number("waypointSpacing", map.waypointSpacing, 2.0f, 50.0f);
    map.groundMargin = top.Number("groundMargin", map.groundMargin, 10.0f, 2000.0f);
    // The width must have been read by now: this place and the lists below take their side limits
    // from it.
    if (const json* spawn = top.Child("spawn")) map.spawn = ReadPlace(Fields(*spawn, "spawn"), map.roadWidth);
    map.checkpointGate = top.Size("checkpointGate", map.checkpointGate, 0.1f, 200.0f);
    map.fuelStationZone = top.Size("fuelStationZone", map.fuelStationZone, 0.1f, 200.0f);
    map.fuelStations = ReadPlaces(top, "fuelStations", map.roadWidth);
    map.breakables = ReadProps(top, "breakables", map.roadWidth);
    map.tappables = ReadProps(top, "tappables", map.roadWidth);
    map.scenery = ReadScenery(top);
    if (const json* bonus = top.Child("bonusCarClass")) {
        if (!bonus->is_string() || !CarCatalogue::ParseClass(bonus->get<std::string>(), map.bonusCarClass))
            top.Fail("bonusCarClass", "must be one of A_Class ... S_Class");
    }
}

}  // namespace

DrivingMap DrivingMap::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        DrivingMap none;
        none.error_ = "Driving map " + file.string() + " cannot be read";
        return none;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string());
}

DrivingMap DrivingMap::Parse(std::string_view text, std::string_view sourceName) {
    DrivingMap map;
    try {
        // The leading :: picks the project's json namespace over the nlohmann::json alias above.
        // The parsed document is a temporary that lives until Read returns, so the map has to copy
        // what it keeps.
        Read(::json::Reader::Parse(text, sourceName), map);
        return map;
    } catch (const ::json::ReadError& e) {
        // Clears whatever Read had already stored, so a failed map never carries half a road
        // beside its error.
        map = {};
        map.error_ = "Driving map " + std::string(e.what());
    } catch (const json::exception& e) {
        map = {};
        map.error_ = "Driving map " + std::string(sourceName) + ": " + e.what();
    } catch (const MapError& e) {
        map = {};
        map.error_ = "Driving map " + std::string(sourceName) + ": " + e.what();
    }
    return map;
}

DrivingMap DrivingMap::Plain() {
    DrivingMap map;
    // A closed loop 160 m wide and 300 m long, its last point joining the first. It is built
    // directly, without Parse's checks, so edits here must keep to the road rules by hand: four
    // points or more, neighbours at least a metre apart.
    map.roadPoints = {{0, -100}, {0, 100}, {80, 150}, {160, 100}, {160, -100}, {80, -150}};
    return map;
}

std::filesystem::path DrivingMap::DefaultFile() { return app::Assets::Path("content/driving_map.json"); }

}  // namespace scenes
