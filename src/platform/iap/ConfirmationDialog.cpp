/*
 * Keeps at most one pending purchase question and passes the player's answer back to it. Questions
 * reach Show through the Requested event while the component is enabled; the buttons and OnDisable
 * all end in Close, which hides the panel and answers.
 */
#include "platform/iap/ConfirmationDialog.h"

#include "platform/engine/GameObject.h"
#include "platform/iap/PurchaseConfirmation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace iap {

void ConfirmationDialog::Awake() {
    if (buyButton) buyButton->onClick.AddListener(this, &ConfirmationDialog::Buy);
    if (cancelButton) cancelButton->onClick.AddListener(this, &ConfirmationDialog::Cancel);
    if (panel) panel->SetActive(false);
}

void ConfirmationDialog::OnEnable() { PurchaseConfirmation::Requested.Subscribe(this, &ConfirmationDialog::Show); }

void ConfirmationDialog::OnDisable() {
    // Unsubscribing comes first, so a request raised while the cancellation below runs cannot open
    // the dialog again.
    PurchaseConfirmation::Requested.Unsubscribe(this, &ConfirmationDialog::Show);
    if (current_) Close(false);
}

void ConfirmationDialog::Show(std::shared_ptr<PurchaseConfirmation> confirmation) {
    if (!confirmation) return;
    if (current_) {
        confirmation->Cancel();  // the store asks one thing at a time; a second question is a fault
        return;
    }
    current_ = std::move(confirmation);
    const auto& product = current_->product();
    if (title) title->text = product.title.empty() ? product.id : product.title;
    if (price) price->text = product.price;
    if (panel) panel->SetActive(true);
}

void ConfirmationDialog::Buy() { Close(true); }
void ConfirmationDialog::Cancel() { Close(false); }

void ConfirmationDialog::Close(bool accepted) {
    if (!current_) return;
    // current_ is emptied before the answer goes out, so a Show called from within it finds the
    // dialog free and a repeated Close does nothing.
    auto confirmation = std::move(current_);
    current_ = nullptr;
    if (panel) panel->SetActive(false);
    if (accepted)
        confirmation->Accept();
    else
        confirmation->Cancel();
}

}  // namespace iap
