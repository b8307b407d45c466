#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Ref.h"

namespace legacy {
class ItemShop;
class MoneyDisplay;
}  // namespace legacy
namespace render {
class Texture2D;
}
namespace ui {
class Button;
}

// The skins of the car on show: one button per skin texture, a preview on the car's body, the
// sale of locked skins and the stored choice. Follows the garage's car changes while enabled.
class SkinsMenu : public engine::Component {
public:
    // A button with an image and a child "Lock" (the overlay) holding the price label.
    engine::Prefab SkinButtonUI;
    engine::Ref<engine::GameObject> ButtonsParent;  // its transform parents the buttons
    std::vector<std::shared_ptr<render::Texture2D>> skins;
    std::vector<std::shared_ptr<render::Texture2D>> skinsSprites;
    std::vector<engine::Ref<ui::Button>> buttons;
    std::vector<bool> Locks;
    std::vector<int> Prices;
    engine::Ref<engine::GameObject> BuyButton;
    engine::Ref<engine::GameObject> GetFreeMoney;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void ChangeCar(int index);
    void ChangeSkin(int index);
    void BuySkin();

    int selectedSkin() const { return SelectedSkin; }

    // The thumbnail cut from each skin texture, in texture pixels.
    static constexpr float kThumbX = 100.0f, kThumbY = 670.0f, kThumbSize = 300.0f;

private:
    engine::GameObject* LockObject(engine::Transform* button, const std::string& objName) const;
    void ChangeButtons(bool status);
    void SetCurrentSkin();
    void UnlockSkin();
    void RemoveButtons();
    void AddButton(int i, int car);
    // The price printed on a button's lock label; a label without a number makes the skin unsellable.
    int PriceOnLock(engine::GameObject* lock) const;
    legacy::MoneyDisplay* Money();
    legacy::ItemShop* Shop();

    int SelectedSkin = 0;
    engine::Ref<legacy::MoneyDisplay> money_;
    engine::Ref<legacy::ItemShop> shop_;
};
