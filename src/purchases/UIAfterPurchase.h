#pragma once
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

class CarObject;
class MenuManager;
namespace ui {
class Text;
}

// The listener side of the purchases: the confirmation screens, the VIP pass's further grants
// (coins, ad removal, every class-E car), their withdrawal and their return, the VIP players'
// bonus, and parts of the interface that follow stored purchase flags. The purchase controller
// decides when the pass is withdrawn, back or paid its bonus, from the store's answer at start.
class UIAfterPurchase : public engine::Component {
public:
    // Hides and shows objects once a boolean key reads true; nothing is ever switched back.
    struct ObjectControl {
        std::string PrefsKey;
        std::vector<engine::Ref<engine::GameObject>> ObjectsToDisable;
        std::vector<engine::Ref<engine::GameObject>> ObjectsToEnable;
        engine::Event<> OnDefaultStateChaged;

        void RefreshState();
    };

    engine::Ref<engine::GameObject> CoinsPurchasedScreen;
    engine::Ref<engine::GameObject> AdsRemoveScreen;
    engine::Ref<engine::GameObject> VIPPurchasedScreen;
    engine::Ref<engine::GameObject> VIPDailyReward;
    engine::Ref<ui::Text> CoinsText;
    std::vector<ObjectControl> objectControls;

    static constexpr int kVipCoins = 5000;
    static constexpr int kVipDailyCoins = 2000;

    // The garage controller of the open scene, or nullptr (the driving scene has none).
    MenuManager* mm() const;
    // The open scene's car list in hierarchy order, inactive cars included: the garage's car
    // container, else the driving scene's (the same catalogue in the same order).
    std::vector<CarObject*> cars() const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void Refresh();
    void CoinsPurchased(int amount);
    void AdsPurchased();
    void VIPPurchased();
    void OnVIPExpired();
    // The pass is in force again after it was withdrawn (its subscription runs again): its
    // lasting grants come back, without the coins its purchase paid.
    void OnVIPRenewed();
    // The VIP players' bonus of the run, paid once the store has said the pass is in force.
    void PayVipBonus();
    void OnVIPAdsRemovedShow();

private:
    // Ad removal and the whole of class E, remembering which of its cars were owned before.
    void GrantVipState();
    // Owned as the garage last worked it out; in a scene without the garage, as stored.
    bool IsOwned(CarObject& car) const;
    static void RedrawMoney();
    void RefreshGarage() const;
};
