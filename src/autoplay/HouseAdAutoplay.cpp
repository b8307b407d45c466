/*
 * Watches the house ad's layer, logs its countdown and supplies the keeper rule that closes it.
 * Update only reads and logs; the press comes when the keeper runs the rule's action, which calls
 * Close. Both go by the same close button: Update falls silent once it is interactable, and Close
 * does nothing until then.
 */
#include "autoplay/HouseAdAutoplay.h"

#include "platform/engine/Debug.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace autoplay {

bool HouseAdAutoplay::Shown() const { return controls.layer && controls.layer->enabled(); }

void HouseAdAutoplay::Update() {
    if (!Shown()) {
        // Forgetting the last label lets the next ad log its countdown even if it starts from the
        // same text.
        announced_ = false;
        shownLabel_.clear();
        return;
    }
    if (!announced_) {
        announced_ = true;
        engine::Debug::Log("Autoplay: the full-screen house ad is up; waiting for its countdown");
    }
    const ui::Text* countdown = controls.countdown.get();
    if (!countdown || countdown->text.empty() || countdown->text == shownLabel_) return;
    if (controls.close && controls.close->IsInteractable()) return;  // counted down
    shownLabel_ = countdown->text;
    engine::Debug::Log("Autoplay: house ad countdown " + shownLabel_);
}

ScreenKeeper::Rule HouseAdAutoplay::Rule() {
    // The lambdas hold a Ref and test it, so the rule does nothing once this component is gone.
    engine::Ref<HouseAdAutoplay> self = this;
    return {"the full-screen house ad", [self] { return self && self->Shown(); },
            [self](ScreenKeeper& keeper) {
                if (self) self->Close(keeper);
            }};
}

void HouseAdAutoplay::Close(ScreenKeeper& keeper) {
    if (!controls.close || !controls.close->IsInteractable()) return;
    const std::string label = controls.countdown ? controls.countdown->text : std::string();
    if (keeper.PressIfReachable(controls.close)) engine::Debug::Log("Autoplay: closing the house ad (" + label + ")");
}

}  // namespace autoplay
