#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace legacy {

// The car template's parts shop. The garage points it at the car on display, so that whatever
// is bought for a car (parts, upgrades) is bought for that one.
class ItemShop : public engine::Component {
public:
    // Raised with the new index whenever the shop is pointed at another car.
    engine::Event<int> onCarIndexChanged;

    int carIndex() const { return carIndex_; }
    void SetCarIndex(int index);

private:
    int carIndex_ = 0;
};

}  // namespace legacy
