#pragma once
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "scenes/garage/StoreControls.h"

namespace scenes {

class GarageAutoplay;

// The scripted player's shopping: once the first missions are won, on its next visit to the
// garage it buys the starter coin pack and the VIP pass through the store's buttons, accepting
// the store's purchase sheet, and logs what each purchase brought. The garage's own scripted
// player waits until it is done. Once per run.
class StoreAutoplay : public engine::Component {
public:
    StoreControls controls;
    engine::Ref<GarageAutoplay> garage;
    float pause = 1.0f;
    float answerTimeLimit = 60.0f;  // game seconds to wait for the store

    static inline bool shopped = false;  // this run
    static constexpr const char* kShoppedKey = "autoplay_store_visited";
    // A dozen missions on coins and ads alone first: the pass removes the ads, so a run shows how
    // the game plays with them before it shows how it plays without.
    static constexpr int kMissionsBeforeShopping = 12;

    // Adds the shopper to the garage being built when shopping is due, holding the garage's
    // scripted player back meanwhile. Once per player (a saved flag), after the first dozen
    // missions are won.
    static void Add(const StoreControls& controls, GarageAutoplay* garage);
    static bool Due();

    void Start() override;

private:
    engine::Routine Shop();
    engine::Routine Buy(engine::Ref<ui::Button> button, std::string what, std::function<bool()> granted);
    bool Press(const engine::Ref<ui::Button>& button, const std::string& what);
    void CloseScreens();
    void Finish();
};

}  // namespace scenes
