#pragma once
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class Button;
class Text;
}  // namespace ui

namespace iap {

class PurchaseConfirmation;

// The store's purchase sheet: shows the product and its price when the store asks the player
// to confirm a purchase, and answers with the player's choice. One question at a time; one
// the dialog cannot show any more (disabled, destroyed) is answered as cancelled.
class ConfirmationDialog : public engine::Component {
public:
    engine::Ref<engine::GameObject> panel;
    engine::Ref<ui::Text> title;
    engine::Ref<ui::Text> price;
    engine::Ref<ui::Button> buyButton;
    engine::Ref<ui::Button> cancelButton;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsShowing() const { return current_ != nullptr; }
    void Show(std::shared_ptr<PurchaseConfirmation> confirmation);
    void Buy();
    void Cancel();

private:
    void Close(bool accepted);
    std::shared_ptr<PurchaseConfirmation> current_;
};

}  // namespace iap
