#pragma once
#include "platform/engine/Ref.h"
#include "scenes/garage/GarageControls.h"
#include "scenes/garage/GarageExtrasControls.h"
#include "scenes/garage/MenuFrameControls.h"
#include "scenes/garage/StoreControls.h"
#include "scenes/houseads/HouseAdControls.h"

class FuelManager;
class MenuManager;
namespace legacy {
class MoneyDisplay;
class UpgradeShop;
}  // namespace legacy

namespace scenes {

// Everything of scene 0 a player can press or read, as its builders made it: the garage and its
// panels, the menu frame (consent, profile, settings, the ad overlay), the looks and rewards, the
// store, the full-screen house ad, and the garage's own counters, for whoever plays the scene
// the way a player does (the scripted player, tests).
struct GarageSceneControls {
    GarageControls garage;
    MenuFrameControls frame;
    GarageExtrasControls extras;
    StoreControls store;
    HouseAdControls houseAd;

    engine::Ref<MenuManager> menu;
    engine::Ref<legacy::MoneyDisplay> money;
    engine::Ref<FuelManager> fuel;
    engine::Ref<legacy::UpgradeShop> upgrades;
};

}  // namespace scenes
