#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/CarObject.h"
#include "platform/engine/Color.h"

namespace scenes {

// The game's cars as content/cars.json lists them, in car-list order: a car's index is its
// position, the same in the garage and in the driving scene. Both scenes build their car
// containers from one catalogue.
class CarCatalogue {
public:
    struct Driving {
        float basicSpeed = 140.0f;
        float speedPerLevel = 20.0f;
        bool extraSpeed = false;
        float basicTorque = 1000.0f;
        float torquePerLevel = 100.0f;
        bool extraTorque = false;
        float basicBrake = 1000.0f;
        float brakePerLevel = 100.0f;
        bool extraBrake = false;
    };
    struct Entry {
        std::string name;
        int price = 1000;
        CarObject::CarClasses carClass = CarObject::CarClasses::A_Class;
        std::string prefsKey = "car";
        bool useNameAsPrefsKey = false;
        // One body material per colour; the first is shown unless the save says otherwise.
        std::vector<engine::Color> colors;
        float metallic = 0.0f;
        float smoothness = 0.5f;
        Driving driving;
    };

    // Reads the file. Never throws: a missing or malformed file gives an empty catalogue with
    // error() saying what is wrong and where. One bad entry rejects the whole file, because
    // skipping it would shift every later car's index and with it the saved per-car values.
    static CarCatalogue Load(const std::filesystem::path& file);
    static CarCatalogue Parse(std::string_view json, std::string_view sourceName);
    // content/cars.json under the game's assets.
    static std::filesystem::path DefaultFile();

    const std::vector<Entry>& cars() const { return cars_; }
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    static bool ParseClass(std::string_view name, CarObject::CarClasses& carClass);

private:
    std::vector<Entry> cars_;
    std::string error_;
};

}  // namespace scenes
