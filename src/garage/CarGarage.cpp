/*
 * Shows one car's stats whenever the garage changes cars or an upgrade is signalled; both signals
 * end in the same handler. It reads the five stored levels, starts a routine that empties the bars
 * and then fills them pair by pair, and writes the name and class. The bars animate themselves, so
 * the routine only decides when each pair begins.
 */
#include "garage/CarGarage.h"

#include <string>

#include "core/CarObject.h"
#include "garage/FillAmountLerp.h"
#include "garage/MenuManager.h"
#include "platform/engine/GameObject.h"
#include "platform/legacy/UpgradeShop.h"
#include "platform/ui/Text.h"

void CarGarage::OnEnable() {
    MenuManager::OnCarChange.Subscribe(this, &CarGarage::OnCarChange);
    OnUpgrade.Subscribe(this, &CarGarage::OnCarChange);
}

void CarGarage::OnDisable() {
    MenuManager::OnCarChange.Unsubscribe(this, &CarGarage::OnCarChange);
    OnUpgrade.Unsubscribe(this, &CarGarage::OnCarChange);
}

void CarGarage::OnCarChange(int car) {
    using Upgrade = legacy::UpgradeShop::Upgrade;
    auto level = [car](Upgrade upgrade) { return legacy::UpgradeShop::StoredLevel(upgrade, car); };
    const int e = level(Upgrade::Engine);
    const int s = level(Upgrade::Speed);
    const int b = level(Upgrade::Brake);
    const int n = level(Upgrade::Nitro);
    const int f = level(Upgrade::FuelTank);
    // A routine still waiting from the previous car would go on to fill the later bars with that
    // car's levels.
    if (fill) StopRoutine(fill);
    fill = StartRoutine(FillRoutine(e, s, b, n, f));

    MenuManager* garage = MenuManager::menuManager.get();
    engine::GameObject* container = garage ? garage->CarsParent.get() : nullptr;
    // The index is also the car's place among the container's children. One out of range leaves
    // the name and class as they were, while the bars have already been restarted.
    if (!container || car < 0 || car >= container->transform()->childCount()) return;
    auto* entry = container->transform()->GetChild(car)->gameObject()->GetComponent<CarObject>();
    if (!entry) return;
    if (nameText) nameText->text = "<b>" + entry->CarName + "</b>";
    if (classText) classText->text = CarObject::ClassLabel(entry->CarClass);
}

engine::Routine CarGarage::FillRoutine(int e, int s, int b, int n, int f) {
    // SetFill also clears a bar's elapsed time, so the fills below start from empty and run their
    // full duration.
    ResetAllBars();
    co_await engine::WaitForSeconds(0.2f);
    FillPair(EngineBar, EngineBar2, e);
    co_await engine::WaitForSeconds(EffectDelay);
    FillPair(SpeedBar, SpeedBar2, s);
    co_await engine::WaitForSeconds(EffectDelay);
    FillPair(BrakeBar, BrakeBar2, b);
    co_await engine::WaitForSeconds(EffectDelay);
    FillPair(NosBar, NosBar2, n);
    co_await engine::WaitForSeconds(EffectDelay);
    FillPair(FuelBar, FuelBar2, f);
}

void CarGarage::ResetAllBars() {
    for (const auto* bar : {&EngineBar, &SpeedBar, &BrakeBar, &NosBar, &FuelBar, &EngineBar2, &SpeedBar2, &BrakeBar2,
                            &NosBar2, &FuelBar2})
        if (*bar) (*bar)->SetFill(0.0f);
}

void CarGarage::FillPair(const engine::Ref<FillAmountLerp>& a, const engine::Ref<FillAmountLerp>& b, int level) {
    if (a) a->Fill(GetProgress(level));
    if (b) b->Fill(GetProgress(level));
}
