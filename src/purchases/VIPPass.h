#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

// The information pages of the VIP pass, one at a time with its page indicator; an owner of the
// pass skips the second page (the offer).
class VIPPass : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> AnimatedScreens;
    std::vector<engine::Ref<engine::GameObject>> screens;
    std::vector<engine::Ref<engine::GameObject>> Hyphens;
    std::vector<engine::Ref<engine::GameObject>> ObjectsToDisableOnReset;
    int current = 0;

    bool isVipPurchased() const;
    void SwitchScreen();
    void GetCurent();
};
