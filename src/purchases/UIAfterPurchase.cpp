/*
 * Shows the player the result of a purchase and applies or withdraws what the VIP pass grants.
 * While enabled it handles the three InAppResults events; IAPPlugin calls the renewal, expiry and
 * bonus methods directly after asking the store. Renewal and expiry run inside IAPPlugin's
 * saved-state transaction, and it writes the pass flag itself. Purchase and renewal share
 * GrantVipState, whose list of cars owned beforehand is what OnVIPExpired needs to undo the
 * unlock.
 */
#include "purchases/UIAfterPurchase.h"

#include "ads/AdsRestartRequest.h"
#include "ads/BannerRemovalRequest.h"
#include "core/CarObject.h"
#include "core/PrefsStore.h"
#include "core/SavedKeys.h"
#include "driving/GameManager.h"
#include "garage/MenuManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/legacy/MoneyDisplay.h"
#include "platform/ui/Text.h"
#include "purchases/InAppResults.h"

namespace {

constexpr const char* kUnlockedKeys = "unlockedkeys";

void Show(const engine::Ref<engine::GameObject>& object) {
    if (object) object->SetActive(true);
}

}  // namespace

void UIAfterPurchase::ObjectControl::RefreshState() {
    // A key that was never written reads false and leaves the objects as they are. Once it is
    // true, every Refresh repeats the switching and the event, so handlers must bear being called
    // again and again.
    if (!PrefsStore::ReadBool(PrefsKey, false)) return;
    for (auto& object : ObjectsToDisable)
        if (object) object->SetActive(false);
    for (auto& object : ObjectsToEnable)
        if (object) object->SetActive(true);
    OnDefaultStateChaged.Invoke();
}

MenuManager* UIAfterPurchase::mm() const { return engine::FindObjectOfType<MenuManager>(); }

std::vector<CarObject*> UIAfterPurchase::cars() const {
    engine::GameObject* container = nullptr;
    // A garage without a car container gives an empty list; the driving scene is not tried then.
    // IAPPlugin puts off a change of the pass while this list is empty.
    if (MenuManager* garage = mm())
        container = garage->CarsParent.get();
    else if (GameManager* game = engine::FindObjectOfType<GameManager>())
        container = game->CarsContainer.get();
    if (!container) return {};
    return container->GetComponentsInChildren<CarObject>(true);
}

void UIAfterPurchase::Start() {
    Refresh();
    // Repeats every 3 seconds, so a flag written elsewhere shows up without an event of its own.
    InvokeRepeating(&UIAfterPurchase::Refresh, 0.0f, 3.0f);
}

void UIAfterPurchase::PayVipBonus() {
    Show(VIPDailyReward);
    SavedKeys::Coins.Add(kVipDailyCoins);
    RedrawMoney();
}

void UIAfterPurchase::OnEnable() {
    InAppResults::OnCoinsPurchased.Subscribe(this, &UIAfterPurchase::CoinsPurchased);
    InAppResults::OnRemoveAdsPurchased.Subscribe(this, &UIAfterPurchase::AdsPurchased);
    InAppResults::OnVipPurchased.Subscribe(this, &UIAfterPurchase::VIPPurchased);
}

void UIAfterPurchase::OnDisable() {
    InAppResults::OnCoinsPurchased.Unsubscribe(this, &UIAfterPurchase::CoinsPurchased);
    InAppResults::OnRemoveAdsPurchased.Unsubscribe(this, &UIAfterPurchase::AdsPurchased);
    InAppResults::OnVipPurchased.Unsubscribe(this, &UIAfterPurchase::VIPPurchased);
    if (IsInvoking(&UIAfterPurchase::Refresh)) CancelInvoke(&UIAfterPurchase::Refresh);
}

void UIAfterPurchase::Refresh() {
    for (auto& control : objectControls) control.RefreshState();
}

void UIAfterPurchase::CoinsPurchased(int amount) {
    if (CoinsText) CoinsText->text = std::to_string(amount);
    Show(CoinsPurchasedScreen);
    RedrawMoney();
}

void UIAfterPurchase::AdsPurchased() { Show(AdsRemoveScreen); }

void UIAfterPurchase::VIPPurchased() {
    Show(VIPPurchasedScreen);
    // Fixed text that has to be kept in step with kVipCoins, which is 5000.
    if (CoinsText) CoinsText->text = "5,000";
    // Added before GrantVipState, whose redraw of the money displays then includes these coins.
    SavedKeys::Coins.Add(kVipCoins);
    GrantVipState();
}

void UIAfterPurchase::OnVIPRenewed() { GrantVipState(); }

void UIAfterPurchase::GrantVipState() {
    SavedKeys::AdsRemoved.Write(true);

    const std::vector<CarObject*> list = cars();
    // Collected before the unlock loop below, after which every class-E car would count as owned.
    // With cars A, B and C of which only B is owned, just B's key is stored, and all three are
    // then unlocked.
    std::vector<std::string> owned;
    for (CarObject* car : list)
        if (car->CarClass == CarObject::CarClasses::E_Class && IsOwned(*car)) owned.push_back(car->GetPrefsKey());
    PrefsStore::SetList(kUnlockedKeys, owned);
    PrefsStore::Save();
    for (CarObject* car : list)
        if (car->CarClass == CarObject::CarClasses::E_Class) car->SaveLock(false);
    RedrawMoney();
    BannerRemovalRequest::Raise();
    RefreshGarage();
}

void UIAfterPurchase::OnVIPExpired() {
    // Ad removal bought on its own stays; removal that came with the pass alone goes with it.
    if (!SavedKeys::AdsRemovedByPurchase.Read()) {
        SavedKeys::AdsRemoved.Write(false);
        AdsRestartRequest::Raise();
    }
    // Locks the whole class first and then clears the lock of the remembered cars; the other order
    // would lock those again. With A, B and C unlocked and only B's key in the list, all three are
    // locked and B's key is set back to false, which means unlocked.
    for (CarObject* car : cars())
        if (car->CarClass == CarObject::CarClasses::E_Class) car->SaveLock(true);
    for (const std::string& key : PrefsStore::GetListStrings(kUnlockedKeys)) PrefsStore::SetBool(key, false);
    PrefsStore::Save();
    RefreshGarage();
}

void UIAfterPurchase::OnVIPAdsRemovedShow() {
    if (SavedKeys::VipPass.Read()) AdsPurchased();
}

bool UIAfterPurchase::IsOwned(CarObject& car) const { return mm() ? !car.Lock : !car.StoredLock(); }

void UIAfterPurchase::RedrawMoney() {
    for (legacy::MoneyDisplay* money : engine::FindObjectsOfType<legacy::MoneyDisplay>()) money->Refresh();
}

// The garage lists owned cars and cars for sale: after a change of many locks at once, it
// lists them again.
void UIAfterPurchase::RefreshGarage() const {
    // Does nothing in a scene without a garage; there the stored locks alone carry the change.
    if (MenuManager* garage = mm()) garage->Refresh();
}
