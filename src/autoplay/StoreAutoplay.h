#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "scenes/garage/StoreControls.h"

class UIAfterPurchase;
namespace engine {
class GameObject;
}
namespace ui {
class Selectable;
}

namespace autoplay {

class Hand;

// The scripted player's shopping: once the first missions are won, on its next visit to the
// garage (on the main menu, before the garage opens) it buys the starter coin pack and the VIP
// pass through the store's buttons, accepting the store's purchase sheet, and logs what each
// purchase brought. Once per player.
class StoreAutoplay : public engine::Component {
public:
    scenes::StoreControls controls;
    std::shared_ptr<Hand> hand;
    float pause = 1.0f;
    float answerTimeLimit = 60.0f;  // game seconds to wait for the store
    // Told when the shopping is over, bought or not.
    std::function<void()> done;

    static constexpr const char* kShoppedKey = "autoplay_store_visited";
    // A dozen missions on coins and ads alone first: the pass removes the ads, so a run shows how
    // the game plays with them before it shows how it plays without.
    static constexpr int kMissionsBeforeShopping = 12;

    // The saved state says shopping is due: the first dozen missions won, no shopping before.
    static bool Due();

    engine::Routine Shop();
    // Closes the screens left up after a purchase (coins added, VIP welcome, ...).
    engine::Routine CloseScreens();

private:
    // The screen that shows once the purchase is granted.
    using GrantScreen = engine::Ref<engine::GameObject> UIAfterPurchase::*;
    engine::Routine Buy(engine::Ref<ui::Selectable> button, std::string what, GrantScreen screen);
    engine::Routine Press(engine::Ref<ui::Selectable> button, std::string what, bool* pressed = nullptr);
    void Finish();
};

}  // namespace autoplay
