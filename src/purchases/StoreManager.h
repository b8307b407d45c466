#pragma once
#include "platform/engine/Component.h"

// The store buttons' actions, one per product.
class StoreManager : public engine::Component {
public:
    void removeAds();
    void coinsPackStarter();
    void coinsPackAmateur();
    void coinsPackPro();
    void coinsPackExclusive();
    void vipPass();

private:
    static void Buy(const char* productId);
};
