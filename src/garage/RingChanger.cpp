/*
 * Fills in the shop's rim prices and lock icons, and turns a press on a rim into either a saved
 * choice or an offer to buy. All its data lives in the ItemShop found in Start; without one, a
 * press still raises the preview signal.
 */
#include "garage/RingChanger.h"

#include "core/PrefsStore.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/legacy/ItemShop.h"
#include "platform/ui/Text.h"

using legacy::ItemShop;

void RingChanger::Start() {
    tShop = engine::FindObjectOfType<ItemShop>(true);
    if (!tShop) return;
    // The shorter list sets the limit: 6 labels with 5 prices fill only 5.
    const size_t labels = std::min(tShop->ringPriceTexts.size(), tShop->ringPrices.size());
    for (size_t i = 0; i < labels; ++i)
        if (tShop->ringPriceTexts[i]) tShop->ringPriceTexts[i]->text = std::to_string(tShop->ringPrices[i]);
    UpdateLocks();
}

void RingChanger::UpdateLocks() {
    if (!tShop) return;
    const int car = tShop->carIndex();
    const size_t locks = std::min(tShop->ringLocks.size(), tShop->ringPrices.size());
    for (size_t i = 0; i < locks; ++i) {
        const auto& lock = tShop->ringLocks[i];
        if (!lock) continue;
        lock->SetActive(!tShop->IsRingBought(car, static_cast<int>(i)));
    }
    // Rim 0 shows no lock, whatever the loop decided for it.
    if (!tShop->ringLocks.empty() && tShop->ringLocks[0]) tShop->ringLocks[0]->SetActive(false);
}

void RingChanger::SelectRing(int id) {
    // Raised before the ownership test, so a locked rim is previewed too.
    if (OnRingChange.HasHandlers()) OnRingChange.Raise(id);
    if (!tShop) return;
    const int car = tShop->carIndex();
    if (tShop->IsRingBought(car, id)) {
        PrefsStore::SetInt(ItemShop::RingIdKey(car), id);
        tShop->ShowPurchaseWindow(false);
    } else {
        // The shop must know the item before its window opens.
        tShop->itemId = id;
        tShop->itemType = ItemShop::ItemType::Rim;
        tShop->ShowPurchaseWindow(true);
    }
}
