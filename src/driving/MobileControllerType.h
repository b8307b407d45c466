#pragma once
#include <string>
#include <vector>

#include "driving/SwapUI.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class Image;
class Toggle;
}  // namespace ui

// The controls settings: how the car is steered on a touch device (steering wheel, touch buttons
// or tilt), remembered across runs; swapping the places of paired controls; manual or automatic
// gears for this run.
class MobileControllerType : public engine::Component {
public:
    enum Choice : int { SteeringWheel = 0, TouchButtons = 1, Tilt = 2 };

    engine::Color activeColor = engine::Color::white();
    // One per choice, in choice order.
    std::vector<engine::Ref<ui::Image>> ControllersImages;
    std::vector<SwapUI> UIs;
    // 1 while the pairs are exchanged.
    int cswap = 0;

    void Start() override;

    void SetController(int index);
    // Exchanges the places of every pair.
    void SetDriveType();
    // The manual-gears toggle: on means manual gears and no automatic reverse.
    void SetDriveType(ui::Toggle* toggle);

    static inline const std::string kControllerKey = "currentController";
    static constexpr int kDefaultController = TouchButtons;
};
