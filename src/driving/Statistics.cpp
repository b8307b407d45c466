/*
 * Writes the saved counters and XP to the screen once, at start; nothing here updates them
 * afterwards.
 */
#include "driving/Statistics.h"

#include <algorithm>
#include <cmath>

#include "core/PrefsStore.h"
#include "platform/legacy/VehicleController.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

void ShowCount(const engine::Ref<ui::Text>& label, const char* key, const char* suffix = "") {
    if (label) label->text = std::to_string(PrefsStore::GetInt(key, 0)) + suffix;
}

}  // namespace

void Statistics::Start() {
    ShowCount(TotalPassed, "TotalPassed");
    ShowCount(TotalFailed, "TotalFailed");
    ShowCount(PassedLevels, "PassedLevels");
    ShowCount(TotalCollisions, "TotalCollisions");
    ShowCount(TotalScores, "Coins", " $");
    if (!levelXP) return;
    const float xp = static_cast<float>(PrefsStore::GetInt(legacy::VehicleController::kLevelXP, 0));
    // XP beyond the bar is cut to its end: with a maximum of 1000, a saved 1250 is set as 1000.
    // The maximum must not be negative, or the clamp is undefined.
    levelXP->SetValue(std::clamp(xp, 0.0f, levelXP->maxValue()));
    if (levelXpTXT) levelXpTXT->text = std::to_string(static_cast<long long>(std::lround(levelXP->value())));
}
