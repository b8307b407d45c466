#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "scenes/shared/HeldPanels.h"

namespace scenes {

// A screen that comes first while it is open (the out-of-fuel screen: the car has stopped and
// nothing else can go on): the popups in `held` that open by themselves, on their own timing,
// are kept hidden under it, and the ones it hid come back when it closes. It sits on the
// screen's own object, so "open" is exactly the screen being shown. The popups' owners keep
// their rules; a popup is only held back from the player's sight, never closed for them.
class ModalScreen : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> held;

    void OnEnable() override;
    // A popup may open while the screen is up (a mission offer whose pause ran out): it is
    // hidden again after every Update, routine and timed call, so it is never drawn.
    void LateUpdate() override;
    void OnDisable() override;

private:
    HeldPanels hidden_;
};

}  // namespace scenes
