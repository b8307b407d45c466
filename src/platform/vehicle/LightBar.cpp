/*
 * Works out from game time which half is lit, keeping no state between frames, and calls SetActive
 * only when a half changes.
 */
#include "platform/vehicle/LightBar.h"

#include <cmath>

#include "platform/engine/Time.h"

namespace vehicle {

void LightBar::Update() {
    if (!(interval > 0.0f)) return;
    const bool firstLit = std::fmod(engine::Time::timeAsDouble(), 2.0 * interval) < interval;
    for (auto [lamps, lit] : {std::pair{first.get(), firstLit}, std::pair{second.get(), !firstLit}})
        if (lamps && lamps->activeSelf() != lit) lamps->SetActive(lit);
}

}  // namespace vehicle
