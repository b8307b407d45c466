#pragma once
#include "platform/engine/Component.h"

// A test button's action: opens the driving scene, where the full-screen house ad can be tried.
class testHouseAd : public engine::Component {
public:
    void ShowAd();
};
