#include "platform/legacy/ItemShop.h"

namespace legacy {

void ItemShop::SetCarIndex(int index) {
    if (index == carIndex_) return;
    carIndex_ = index;
    onCarIndexChanged.Invoke(index);
}

}  // namespace legacy
