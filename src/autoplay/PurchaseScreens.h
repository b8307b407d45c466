#pragma once
#include <functional>

#include "autoplay/ScreenKeeper.h"
#include "platform/engine/Ref.h"

class UIAfterPurchase;
namespace ui {
class Button;
}

namespace autoplay {

// The screens after a purchase (coins added, ads removed, the VIP welcome, the VIP players' bonus
// at a visit), for a keeper: they come by themselves, in either scene (a purchase the store
// delivers late, the bonus at a start), and are put away with their OK. While the player's own
// shopping is under way (`shopping` says so) they are its own to read.
class PurchaseScreens {
public:
    static ScreenKeeper::Rule Rule(engine::Ref<UIAfterPurchase> screens, std::function<bool()> shopping);
    // The OK of the first of the screens that is up; empty when none is.
    static engine::Ref<ui::Button> ShownOk(const UIAfterPurchase& screens);
};

}  // namespace autoplay
