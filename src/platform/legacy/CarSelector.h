#pragma once
#include <string>

#include "platform/engine/Component.h"

namespace legacy {

// The car template's car selector: remembers the car the player is looking at under "CarID",
// which the template's colour and upgrade pieces key their saved values by.
class CarSelector : public engine::Component {
public:
    static inline const std::string kCarIdKey = "CarID";

    void SelectCar(int index);
    // The stored choice, 0 when there is none.
    static int CarID();
};

}  // namespace legacy
