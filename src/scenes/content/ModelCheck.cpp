/*
 * Walks the models folder to read each .glb file, then goes through the names the scenes ask for
 * and checks that each is a file there. Car models met on the walk are also checked for their body
 * and wheel nodes. Checking stops at the first fault and returns its text, so an unreadable file
 * is reported ahead of a missing one; no value means no fault was found.
 */
#include "scenes/content/ModelCheck.h"

#include <set>
#include <vector>

#include "platform/model/GlbReader.h"
#include "scenes/content/CarCatalogue.h"
#include "scenes/content/CarModels.h"
#include "scenes/content/DrivingMap.h"
#include "scenes/content/PropModels.h"
#include "scenes/content/RimRange.h"

namespace scenes {

namespace {

namespace fs = std::filesystem;

// Names are relative to the models folder. A name can come up twice, for instance when two scenery
// rows share a model, which just repeats a lookup.
std::vector<std::string> Needed(const CarCatalogue& cars, const DrivingMap& map) {
    std::vector<std::string> names;
    for (const auto& car : cars.cars()) names.push_back(CarModels::FileOf(car.name));
    for (const char* extra :
         {CarModels::kPolice, CarModels::kRival, CarModels::kTarget, CarModels::kTraffic, CarModels::kTyre})
        names.push_back(extra);
    for (int rim = 0; rim < RimRange::kCount; ++rim) names.push_back(CarModels::RimFile(rim));
    for (const char* prop : PropModels::kAll) names.push_back(prop);
    for (const auto& row : map.scenery) names.insert(names.end(), row.models.begin(), row.models.end());
    return names;
}

// A car's model must have what CarDresser takes from it.
std::optional<std::string> CarParts(const model::Model& m, const std::string& file) {
    std::vector<const char*> parts{CarModels::kBody};
    parts.insert(parts.end(), std::begin(CarModels::kWheels), std::end(CarModels::kWheels));
    for (const char* part : parts)
        if (m.FindNode(part) < 0) return file + ": has no node '" + part + "'";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ModelCheck::FirstFault(const fs::path& modelsDir, const CarCatalogue& cars,
                                                  const DrivingMap& map) {
    std::error_code ec;
    if (!fs::is_directory(modelsDir, ec)) return modelsDir.string() + ": the models folder is missing";
    std::set<std::string> carFiles;
    for (const auto& car : cars.cars()) carFiles.insert(CarModels::FileOf(car.name));
    // The tyre is left out here: it has to exist, but it is not asked for a body and wheels.
    for (const char* extra : {CarModels::kPolice, CarModels::kRival, CarModels::kTarget, CarModels::kTraffic})
        carFiles.insert(extra);
    for (auto it = fs::recursive_directory_iterator(modelsDir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".glb") continue;
        const model::GlbReader::Result read = model::GlbReader::ReadFile(it->path());
        if (!read.ok()) return read.error;
        // Forward slashes on any platform, as in props/crate.glb, so the path can be looked up in
        // the set; a native Windows path would have backslashes and not match.
        const std::string name = fs::relative(it->path(), modelsDir).generic_string();
        if (carFiles.contains(name))
            if (auto fault = CarParts(*read.model, it->path().string())) return fault;
    }
    for (const std::string& name : Needed(cars, map))
        if (!fs::is_regular_file(modelsDir / name, ec))
            return (modelsDir / name).string() + ": missing, and the game needs it";
    return std::nullopt;
}

}  // namespace scenes
