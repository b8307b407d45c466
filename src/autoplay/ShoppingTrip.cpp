/*
 * Waits until StoreAutoplay::Due() reads true from the saved state, lets delay pass, then presses
 * its way through the pause menu to the main menu; Start launches this one routine.
 */
#include "autoplay/ShoppingTrip.h"

#include "autoplay/Presses.h"
#include "autoplay/StoreAutoplay.h"
#include "platform/engine/Debug.h"
#include "platform/ui/Button.h"

namespace autoplay {

void ShoppingTrip::Start() { StartRoutine(Watch()); }

engine::Routine ShoppingTrip::Watch() {
    co_await engine::WaitUntil([] { return StoreAutoplay::Due(); });
    co_await engine::WaitForSeconds(delay);
    engine::Debug::Log("Autoplay: first missions won; back to the garage for the store");
    co_await Presses::PressFolded(hand, controls.pauseMenuButton, controls.pauseMenu, controls.mainMenu, "menu");
}

}  // namespace autoplay
