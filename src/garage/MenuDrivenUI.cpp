#include "garage/MenuDrivenUI.h"

#include <algorithm>

#include "core/MissionProgress.h"
#include "core/SavedKeys.h"
#include "garage/MenuManager.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Text.h"

float MenuDrivenUI::totalDriven() const { return SavedKeys::TotalDriven.Read(); }

// Past the last mission there is no next one: the label stops at the last.
int MenuDrivenUI::CurrentMission() const { return std::min(MissionProgress::Next() + 1, MenuManager::kMissionCount); }

int MenuDrivenUI::UnlockedCars() const { return MenuManager::GetUnlockedCarsCount(); }

void MenuDrivenUI::Start() {
    started_ = true;
    Show();
}

// The menu shows again after the garage, where cars were bought and levels won: it must not
// wait for the next scene load to count them.
void MenuDrivenUI::OnEnable() {
    if (started_) Show();
}

void MenuDrivenUI::Show() {
    if (KMtext) {
        std::string km = text::NumberFormat::Custom(totalDriven() / 1000.0f, "#.#") + "KM";
        // Under 50 m the format writes no figure at all.
        KMtext->text = km == "KM" ? "0.0 KM" : km;
    }
    if (MissionsText)
        MissionsText->text = text::NumberFormat::Compose("MISSIONS {0}/30", {static_cast<long long>(CurrentMission())});
    if (CarsText) CarsText->text = text::NumberFormat::Compose("CARS {0}/30", {static_cast<long long>(UnlockedCars())});
}
