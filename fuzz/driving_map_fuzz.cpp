// The driving scene's map (content/driving_map.json): a whole road or none, with the fault named.
#include <cmath>

#include "FuzzSupport.h"
#include "scenes/content/DrivingMap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto map = scenes::DrivingMap::Parse(fuzz::Text(data, size), "driving_map.json");
    fuzz::Check(map.ok() || (map.roadPoints.empty() && !map.error().empty()));
    for (const auto& p : map.roadPoints) fuzz::Check(std::isfinite(p.x) && std::isfinite(p.y));
    return 0;
}
