/*
 * Builds the keeper rule that applies while the overlay's screen is active in the hierarchy and
 * sends a press to its close control once that control's label reads exactly CLOSE.
 */
#include "autoplay/NetworkAdWatch.h"

#include "autoplay/ScreenSearch.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "scenes/ads/NetworkAdOverlay.h"

namespace autoplay {

ScreenKeeper::Rule NetworkAdWatch::Rule(engine::Ref<scenes::NetworkAdOverlay> overlay) {
    return {"a full-screen ad",
            [overlay] { return overlay && overlay->screen && overlay->screen->activeInHierarchy(); },
            [overlay](ScreenKeeper& keeper) {
                if (!overlay || !overlay->close) return;
                // The label is read anew on each call, so a changed text counts at once.
                if (ScreenSearch::LabelOf(*overlay->close->gameObject()) != "CLOSE") return;
                keeper.PressIfReachable(overlay->close);
            }};
}

}  // namespace autoplay
