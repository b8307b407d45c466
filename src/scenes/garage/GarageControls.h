#pragma once
#include <array>
#include <vector>

#include "core/CarObject.h"
#include "platform/engine/Ref.h"
#include "scenes/garage/WorkshopPages.h"

namespace ui {
class Button;
class Slider;
}  // namespace ui

namespace scenes {

// The garage's controls as the scene builders made them, for whoever drives the garage the way
// a player does (the autoplay, tests).
struct GarageControls {
    engine::Ref<ui::Button> openGarage;  // main menu → garage
    engine::Ref<ui::Button> backToMenu;  // garage → main menu
    engine::Ref<ui::Button> myCars;      // the owned cars of every class
    engine::Ref<ui::Button> showroom;    // the cars of the current class
    std::array<engine::Ref<ui::Button>, CarObject::kClassCount> classes;
    engine::Ref<ui::Button> buy;
    engine::Ref<ui::Button> closeBuy;
    engine::Ref<ui::Button> purchaseSuccessOk;
    engine::Ref<ui::Button> purchaseFailedOk;
    engine::Ref<ui::Button> play;      // on the garage screen
    engine::Ref<ui::Button> menuPlay;  // on the main menu
    engine::Ref<ui::Button> buyFuel;   // on the empty-tank panel
    engine::Ref<ui::Button> closeFreeFuel;
    engine::Ref<ui::Button> freeCanAd;                // rewarded ad for a fuel can, on the empty-tank panel
    engine::Ref<ui::Button> coinsAd;                  // rewarded ad for coins, on the not-enough-coins panel
    std::array<engine::Ref<ui::Button>, 5> upgrades;  // engine, speed, brake, nitro, fuel tank
    std::vector<engine::Ref<ui::Button>> swatches;
    engine::Ref<ui::Slider> metallic;
    engine::Ref<ui::Slider> smoothness;
    WorkshopPages::Tabs workshop;  // the tabs of the upgrade, paint, skin and rim pages
};

}  // namespace scenes
