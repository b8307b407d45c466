/*
 * Waits for the ad's canvas to be enabled, logs every new countdown text, and clicks the close
 * button once it accepts clicks. Add puts the component on the layer's own object and copies what
 * it needs from the timer; Start then launches the single endless Watch routine.
 */
#include "scenes/autoplay/HouseAdAutoplay.h"

#include <string>

#include "houseads/NewAdTimer.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace scenes {

HouseAdAutoplay* HouseAdAutoplay::Add(ui::Canvas& layer, NewAdTimer& countdown) {
    auto* player = layer.gameObject()->AddComponent<HouseAdAutoplay>();
    player->layer = &layer;
    player->countdown = countdown.timeText;
    if (countdown.adCloseBtn) player->close = countdown.adCloseBtn->GetComponent<ui::Button>();
    return player;
}

void HouseAdAutoplay::Start() { StartRoutine(Watch()); }

bool HouseAdAutoplay::Shown() const { return layer && layer->enabled(); }

engine::Routine HouseAdAutoplay::Watch() {
    for (;;) {
        co_await engine::WaitUntil([this] { return Shown(); });
        engine::Debug::Log("Autoplay: the full-screen house ad is up; waiting for its countdown");
        std::string shownLabel;
        // Hiding the ad during the countdown ends this loop too, so the layer is checked again
        // before the click.
        while (Shown() && close && !close->IsInteractable()) {
            if (countdown && !countdown->text.empty() && countdown->text != shownLabel) {
                shownLabel = countdown->text;
                engine::Debug::Log("Autoplay: house ad countdown " + shownLabel);
            }
            co_await engine::NextFrame();
        }
        if (Shown() && close) {
            engine::Debug::Log("Autoplay: closing the house ad (" + (countdown ? countdown->text : std::string()) + ")");
            close->Click();
        }
        // Gives up the frame even when the layer has no close button, so the outer loop cannot
        // spin in place.
        co_await engine::NextFrame();
    }
}

}  // namespace scenes
