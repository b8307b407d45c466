/*
 * Applies the player's choice of steering control and gear mode to the shared vehicle settings.
 * Start feeds the saved choice through SetController, the same path a new choice takes, so
 * highlight, layout and settings agree. The two SetDriveType overloads are unrelated: one swaps
 * control places, the other sets the gears.
 */
#include "driving/MobileControllerType.h"

#include "core/PrefsStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "platform/vehicle/VehicleSettings.h"

void MobileControllerType::Start() { SetController(PrefsStore::GetInt(kControllerKey, kDefaultController)); }

void MobileControllerType::SetController(int index) {
    // An index that matches no image leaves them all white.
    for (size_t i = 0; i < ControllersImages.size(); ++i)
        if (ui::Image* image = ControllersImages[i].get())
            image->color = static_cast<int>(i) == index ? activeColor : engine::Color::white();
    // A new choice always starts from the controls' own places.
    if (cswap == 1) SetDriveType();
    PrefsStore::SetInt(kControllerKey, index);

    vehicle::VehicleSettings& settings = vehicle::VehicleSettings::Get();
    switch (index) {
        case Tilt: settings.mobileController = vehicle::MobileController::Gyro; break;
        case TouchButtons: settings.mobileController = vehicle::MobileController::TouchScreen; break;
        case SteeringWheel: settings.mobileController = vehicle::MobileController::SteeringWheel; break;
        default: break;
    }
}

void MobileControllerType::SetDriveType() {
    // Swapping twice restores the layout, which is how SetController undoes an exchange.
    for (SwapUI& pair : UIs) pair.Swap();
    cswap = cswap == 0 ? 1 : 0;
}

void MobileControllerType::SetDriveType(ui::Toggle* toggle) {
    if (!toggle) return;
    vehicle::VehicleSettings& settings = vehicle::VehicleSettings::Get();
    // Unlike the steering choice, this is not written to the preferences.
    settings.automaticGear = !toggle->isOn();
    settings.automaticReverse = !toggle->isOn();
}
