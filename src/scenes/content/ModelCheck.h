#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace scenes {

class CarCatalogue;
class DrivingMap;

// The shipped models, as the content check sees them: every .glb file under the models folder
// reads within the loader's limits, and every model the scenes look for is there (each car of
// the catalogue with its body and its four wheels, the missions' cars, the tyre and the rims,
// the props and the map's scenery). The first fault names the file and the reason.
class ModelCheck {
public:
    static std::optional<std::string> FirstFault(const std::filesystem::path& modelsDir, const CarCatalogue& cars,
                                                 const DrivingMap& map);
};

}  // namespace scenes
