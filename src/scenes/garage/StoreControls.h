#pragma once
#include <array>

#include "platform/engine/Ref.h"

class UIAfterPurchase;
namespace iap {
class ConfirmationDialog;
}
namespace ui {
class Button;
}

namespace scenes {

// The store's controls as the store builder made them, for whoever shops the way a player does
// (the autoplay, tests).
struct StoreControls {
    engine::Ref<ui::Button> openStore;  // on the main menu
    engine::Ref<ui::Button> closeStore;
    std::array<engine::Ref<ui::Button>, 4> coinPacks;  // starter, amateur, pro, exclusive
    engine::Ref<ui::Button> removeAds;                 // in the store
    engine::Ref<ui::Button> menuNoAds;                 // on the main menu
    engine::Ref<ui::Button> vipPass;                   // in the store
    engine::Ref<ui::Button> restore;
    engine::Ref<ui::Button> openVip;  // on the main menu
    engine::Ref<ui::Button> vipNext;
    engine::Ref<ui::Button> vipGet;  // on the VIP pages' offer
    engine::Ref<ui::Button> closeVip;
    engine::Ref<iap::ConfirmationDialog> dialog;  // the store's purchase sheet
    engine::Ref<UIAfterPurchase> afterPurchase;   // the screens after a purchase, each with its OK
};

}  // namespace scenes
