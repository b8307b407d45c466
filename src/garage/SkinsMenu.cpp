/*
 * Builds one button per skin of the shown car, previews a pressed skin on the car's material, and
 * sells or saves it. ChangeCar is the entry point, run from Start and on each OnCarChange; it
 * refills skins, Locks and Prices, which share the skin index, and ends in ChangeSkin. An unlocked
 * skin is saved as soon as it is shown, a locked one only after BuySkin has taken the price. The
 * keys follow MenuManager::GetSelectedCar, so the garage must have moved to the new car before
 * ChangeCar runs.
 */
#include "garage/SkinsMenu.h"

#include <charconv>
#include <climits>

#include "core/PrefsStore.h"
#include "core/SavedKeys.h"
#include "garage/CarBody.h"
#include "garage/CarSkins.h"
#include "garage/MenuManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/legacy/ItemShop.h"
#include "platform/legacy/MoneyDisplay.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
// A lock label without a price keeps its skin locked for good rather than giving it away.
constexpr int kUnsellable = INT_MAX;

}  // namespace

void SkinsMenu::OnEnable() { MenuManager::OnCarChange.Subscribe(this, &SkinsMenu::ChangeCar); }

void SkinsMenu::OnDisable() { MenuManager::OnCarChange.Unsubscribe(this, &SkinsMenu::ChangeCar); }

void SkinsMenu::Start() { ChangeCar(SavedKeys::SelectedCar.Read()); }

void SkinsMenu::ChangeCar(int index) {
    RemoveButtons();
    skins = CarSkins::Load(index);
    // Both lists need their full size before AddButton writes into them by index. The defaults,
    // unlocked at price 0, are what skin 0 keeps.
    Locks.assign(skins.size(), false);
    Prices.assign(skins.size(), 0);
    const int car = MenuManager::GetSelectedCar();
    SelectedSkin = PrefsStore::GetInt(CarSkins::ChosenKey(car), 0);
    for (int i = 0; i < static_cast<int>(skins.size()); ++i) AddButton(i, index);
    if (!buttons.empty() && buttons[0])
        if (engine::GameObject* lock = LockObject(buttons[0]->transform(), "Lock")) lock->SetActive(false);
    if (skins.empty()) {
        engine::Debug::LogError("Car " + std::to_string(index) + " has no skin textures");
        return;
    }
    // With 6 textures and a saved 9, skin 0 is shown, and because it is unlocked ChangeSkin also
    // saves it over the 9.
    if (SelectedSkin < 0 || SelectedSkin >= static_cast<int>(skins.size())) {
        engine::Debug::LogError("Saved skin " + std::to_string(SelectedSkin) + " of car " + std::to_string(car) +
                                " is not there; showing skin 0");
        SelectedSkin = 0;
    }
    ChangeSkin(SelectedSkin);
}

void SkinsMenu::AddButton(int i, int car) {
    engine::GameObject* object = SkinButtonUI.Instantiate(ButtonsParent ? ButtonsParent->transform() : nullptr);
    if (!object) return;
    // The object's name carries the skin index, which SkinButton relies on.
    object->SetName(std::to_string(i));
    buttons.emplace_back(object->GetComponent<ui::Button>());
    if (auto* image = object->GetComponent<ui::Image>())
        image->sprite = render::Sprite::Create(skins[i], {kThumbX, kThumbY, kThumbSize, kThumbSize}, {0.0f, 0.0f});
    if (i < 1) return;
    engine::GameObject* lock = LockObject(object->transform(), "Lock");
    Prices[i] = PriceOnLock(lock);
    // A skin with no saved lock counts as locked.
    const bool locked = PrefsStore::ReadBool(CarSkins::LockKey(car, i), true);
    if (lock) lock->SetActive(locked);
    Locks[i] = locked;
}

// The whole label must be a number: "1500" gives 1500, while "1500$", "-5" and an empty label are
// refused.
int SkinsMenu::PriceOnLock(engine::GameObject* lock) const {
    ui::Text* label = lock ? lock->GetComponentInChildren<ui::Text>(true) : nullptr;
    const std::string text = label ? label->text : std::string();
    int price = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), price);
    if (error == std::errc() && end == text.data() + text.size() && price >= 0) return price;
    engine::Debug::LogError("Skin lock label '" + text + "' shows no price; the skin cannot be bought");
    return kUnsellable;
}

void SkinsMenu::ChangeSkin(int index) {
    if (index < 0 || index >= static_cast<int>(skins.size())) {
        engine::Debug::LogError("There is no skin " + std::to_string(index));
        return;
    }
    SelectedSkin = index;
    MenuManager* garage = MenuManager::menuManager.get();
    CarBody* body = garage ? garage->CurrentCarBody() : nullptr;
    if (body && body->carbodyMaterial) body->carbodyMaterial->SetMainTexture(skins[index]);
    // The texture is already on the car here, so a locked skin can be seen before it is paid for,
    // but only the unlocked branch saves it.
    if (Locks[index]) {
        if (BuyButton) BuyButton->SetActive(true);
        ChangeButtons(true);
    } else {
        if (BuyButton) BuyButton->SetActive(false);
        ChangeButtons(false);
        SetCurrentSkin();
    }
}

void SkinsMenu::BuySkin() {
    // When the car has no textures, SelectedSkin keeps its saved value while Locks is empty, so
    // the range must be checked before the lock.
    if (SelectedSkin < 0 || SelectedSkin >= static_cast<int>(skins.size())) return;
    // A second press after the sale, or a free skin, must not be paid again.
    if (!Locks[SelectedSkin]) return;
    legacy::MoneyDisplay* money = Money();
    // The money display rereads the stored coins, so coins granted meanwhile count.
    if (!money || !money->Spend(Prices[SelectedSkin])) {
        if (GetFreeMoney) GetFreeMoney->SetActive(true);
        return;
    }
    // Reached only once Spend has succeeded; a refused payment leaves the lock and the saved
    // choice untouched.
    UnlockSkin();
    SetCurrentSkin();
    if (SelectedSkin < static_cast<int>(buttons.size()) && buttons[SelectedSkin])
        if (engine::GameObject* lock = LockObject(buttons[SelectedSkin]->transform(), "Lock")) lock->SetActive(false);
    if (BuyButton) BuyButton->SetActive(false);
    ChangeButtons(false);
    Locks[SelectedSkin] = false;
}

void SkinsMenu::UnlockSkin() {
    PrefsStore::SetBool(CarSkins::LockKey(MenuManager::GetSelectedCar(), SelectedSkin), false);
}

void SkinsMenu::SetCurrentSkin() {
    PrefsStore::SetInt(CarSkins::ChosenKey(MenuManager::GetSelectedCar()), SelectedSkin);
}

engine::GameObject* SkinsMenu::LockObject(engine::Transform* button, const std::string& objName) const {
    engine::Transform* child = button ? button->Find(objName) : nullptr;
    return child ? child->gameObject() : nullptr;
}

// The flag is inverted: true greys the shop's item buttons while a locked skin is on offer, false
// frees them.
void SkinsMenu::ChangeButtons(bool status) {
    legacy::ItemShop* shop = Shop();
    if (!shop) return;
    for (const auto& button : shop->itemButtons)
        if (button) button->SetInteractable(!status);
}

// The list is cleared at once, whenever the objects themselves go, so the next car's buttons count
// from 0 again.
void SkinsMenu::RemoveButtons() {
    for (const auto& button : buttons)
        if (button) engine::Object::Destroy(button->gameObject());
    buttons.clear();
}

legacy::MoneyDisplay* SkinsMenu::Money() {
    if (!money_) money_ = engine::FindObjectOfType<legacy::MoneyDisplay>(true);
    return money_.get();
}

legacy::ItemShop* SkinsMenu::Shop() {
    if (!shop_) shop_ = engine::FindObjectOfType<legacy::ItemShop>(true);
    return shop_.get();
}
