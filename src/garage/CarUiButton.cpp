/*
 * Fills a garage list button with a car's data and passes its press on to the garage. SetUI must
 * run first, as SetCar selects by the index stored there.
 */
#include "garage/CarUiButton.h"

#include "garage/MenuManager.h"
#include "platform/engine/GameObject.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void CarUiButton::SetUI(const std::string& name, std::shared_ptr<render::Sprite> icon, int price, bool defaultLock,
                        int index, CarObject::CarClasses carClass) {
    CarClass = carClass;
    myid = index;
    CarName = name;
    Icon = std::move(icon);
    Price = price;
    DefaultLock = defaultLock;
    if (LockObject) LockObject->SetActive(defaultLock);
    if (priceText) priceText->text = text::NumberFormat::Plain(static_cast<long long>(price));
    // Uses the member, because the `icon` parameter has been moved from.
    if (iconImage) iconImage->sprite = Icon;
    if (NameText) NameText->text = name;
}

void CarUiButton::SetCar() {
    engine::GameObject* holder = engine::GameObject::Find("MenuManager");
    if (!holder) return;
    if (auto* garage = holder->GetComponent<MenuManager>()) garage->SelectCar(myid);
}

// Reads the overlay as it is now, not DefaultLock; a button without an overlay counts as unlocked.
bool CarUiButton::IsLocked() const { return LockObject && LockObject->activeSelf(); }
