#pragma once
#include "platform/engine/Component.h"

// On a screen that pauses the game while it shows (the driving scene's pause menu): it holds the
// game pause as the menu's source, so the clock, the fuel, the car and the sound stand still
// while the menu's own buttons go on working; hiding or destroying the screen lets go.
class PauseWhileShown : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};
