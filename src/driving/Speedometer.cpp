#include "driving/Speedometer.h"

#include <algorithm>
#include <cmath>

#include "platform/text/NumberFormat.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/VehicleSceneManager.h"

std::string Speedometer::Format(int kmh) {
    return text::NumberFormat::Compose("{0} KM/H", {static_cast<long long>(kmh)});
}

int Speedometer::Shown(float kmh) {
    // Past any car's top speed a figure is a glitch of the simulation, not something to show.
    constexpr float kMostShown = 999.0f;
    if (!std::isfinite(kmh)) return 0;
    return static_cast<int>(std::lround(std::clamp(std::fabs(kmh), 0.0f, kMostShown)));
}

// A label set up or changed while the readout was off is written again at the next frame.
void Speedometer::OnEnable() { shown_ = -1; }

void Speedometer::Update() {
    if (!speedText) return;
    const vehicle::VehicleSceneManager* scene = vehicle::VehicleSceneManager::Instance();
    const vehicle::CarController* car = scene ? scene->activePlayerVehicle() : nullptr;
    const int kmh = car ? Shown(car->speed()) : 0;
    if (kmh == shown_) return;
    shown_ = kmh;
    speedText->text = Format(kmh);
}
