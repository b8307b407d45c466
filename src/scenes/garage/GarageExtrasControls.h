#pragma once
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

class ColorPicker;
class RingChanger;
class SkinsMenu;
namespace TavriPlugins {
class DailyRewards;
}
namespace legacy {
class ItemShop;
}
namespace ui {
class Button;
}

namespace scenes {

// The garage's skins, rims, paint and reward controls as their builders made them, for whoever
// plays the garage the way a player does (the autoplay, tests).
struct GarageExtrasControls {
    engine::Ref<SkinsMenu> skins;
    engine::Ref<ui::Button> buySkin;
    engine::Ref<engine::GameObject> skinsNotEnoughCoins;
    engine::Ref<ui::Button> skinsNotEnoughCoinsOk;
    engine::Ref<ui::Button> skinsTab;  // shows the skins' page of the workshop

    engine::Ref<RingChanger> rims;
    engine::Ref<legacy::ItemShop> itemShop;
    std::vector<engine::Ref<ui::Button>> rimButtons;  // rim i
    engine::Ref<ui::Button> buyRim;                   // on the shop's purchase window
    engine::Ref<ui::Button> closeRimWindow;
    engine::Ref<engine::GameObject> rimsNotEnoughCoins;
    engine::Ref<ui::Button> rimsNotEnoughCoinsOk;
    engine::Ref<ui::Button> rimsTab;

    engine::Ref<ColorPicker> colors;

    engine::Ref<TavriPlugins::DailyRewards> rewards;
    engine::Ref<ui::Button> closeStartingReward;
    engine::Ref<ui::Button> claimDaily;
    engine::Ref<ui::Button> closeDaily;
    engine::Ref<ui::Button> closeBonusCar;
};

}  // namespace scenes
