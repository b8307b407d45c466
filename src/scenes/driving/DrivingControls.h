#pragma once
#include <array>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/vehicle/PlayerDriveInput.h"

namespace ui {
class Button;
class Toggle;
}  // namespace ui

namespace scenes {

// The driving screen's controls and panels as the scene builders made them, for whoever plays
// the scene the way a player does (the autoplay, tests).
struct DrivingControls {
    // Engine.
    engine::Ref<ui::Button> startEngine;
    engine::Ref<ui::Button> stopEngine;

    // The pause menu, folded away behind its button until the player opens it.
    engine::Ref<ui::Button> pauseMenuButton;
    engine::Ref<engine::GameObject> pauseMenu;
    engine::Ref<ui::Button> mainMenu;
    engine::Ref<ui::Button> restart;
    engine::Ref<ui::Button> resetCar;
    engine::Ref<ui::Button> freeDrive;  // leaves the missions for free drive with the checkpoint course

    // Fuel: the out-of-fuel screen, its two notices, and the fuel station's screen.
    engine::Ref<engine::GameObject> outOfFuel;
    engine::Ref<ui::Button> refill;
    engine::Ref<ui::Button> buyFuel;
    engine::Ref<ui::Button> outOfFuelMenu;
    engine::Ref<engine::GameObject> noCans;
    engine::Ref<engine::GameObject> noCoins;
    engine::Ref<engine::GameObject> fuelStation;
    engine::Ref<ui::Button> stationRefill;
    engine::Ref<ui::Button> stationBuyFuel;
    // Rewarded ads: a fuel can on the out-of-fuel screen, coins on the pause menu.
    engine::Ref<ui::Button> freeCanAd;
    engine::Ref<ui::Button> coinsAd;

    // The bonus-car notice.
    engine::Ref<engine::GameObject> bonusCar;
    engine::Ref<ui::Button> bonusCarOk;

    // The controls settings screen: steering wheel, touch buttons, tilt.
    engine::Ref<ui::Button> openControls;
    engine::Ref<engine::GameObject> controlsSettings;
    std::array<engine::Ref<ui::Button>, 3> controllerChoices;
    engine::Ref<ui::Button> swapControls;
    engine::Ref<ui::Toggle> manualGears;
    engine::Ref<ui::Button> closeControls;

    // The driving pads (pedals, steering, hand brake, nitro) the player's controls read.
    vehicle::PlayerDriveInput::Pads drivePads;

    // Vehicle aids.
    engine::Ref<engine::GameObject> seatBeltPanel;
    engine::Ref<ui::Button> fastenBelt;
    engine::Ref<ui::Button> unfastenBelt;
    engine::Ref<ui::Button> repair;
};

}  // namespace scenes
