#include "scenes/garage/CarButtonTemplate.h"

#include "garage/CarUiButton.h"
#include "platform/ui/Widgets.h"
#include "scenes/layout/UiLayout.h"

namespace scenes {

namespace {
using engine::Vector2;
using ui::Widgets;

engine::GameObject* BuildCarButton(engine::Transform* parent) {
    ui::Image* background = Widgets::MakeImage(parent, "CarButton");
    engine::GameObject* root = background->gameObject();
    auto* press = root->AddComponent<ui::Button>();
    UiLayout::Place(background, {0.5f, 0.5f}, {0, 0}, {180, 120});

    auto* carButton = root->AddComponent<CarUiButton>();
    carButton->iconImage = Widgets::MakeImage(root->transform(), "Icon");
    UiLayout::Place(carButton->iconImage.get(), {0.5f, 0.55f}, {0, 0}, {160, 64});
    carButton->NameText = Widgets::MakeText(root->transform(), "Name");
    UiLayout::Place(carButton->NameText.get(), {0.5f, 0.15f}, {0, 0}, {170, 24});
    // The button is a light card: its writing is dark.
    carButton->NameText->color = {0.12f, 0.12f, 0.14f, 1.0f};

    ui::Image* lock = Widgets::MakeImage(root->transform(), "Lock");
    lock->color = {0.0f, 0.0f, 0.0f, 0.55f};
    lock->raycastTarget = false;  // the locked car can still be pressed and looked at
    UiLayout::Fill(lock);
    UiLayout::Fill(Widgets::MakeText(lock->transform(), "Text", "LOCKED"));
    carButton->LockObject = lock->gameObject();
    // On the lock, above the picture: a car for sale shows its price, an owned one none at all.
    carButton->priceText = Widgets::MakeText(lock->transform(), "Price");
    UiLayout::Place(carButton->priceText.get(), {0.8f, 0.9f}, {0, 0}, {80, 20});

    press->onClick.AddListener(carButton, &CarUiButton::SetCar);
    return root;
}
}  // namespace

engine::Prefab CarButtonTemplate::Make() { return engine::Prefab("CarButton", BuildCarButton); }

}  // namespace scenes
