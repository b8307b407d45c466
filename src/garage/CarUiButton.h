#pragma once
#include <memory>
#include <string>

#include "core/CarObject.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace render {
class Sprite;
}
namespace ui {
class Image;
class Text;
}  // namespace ui

// The button of one car in the garage lists. Whether its lock overlay is shown is the button's
// lock state: the garage hides it when the car is bought and sorts buttons by it.
class CarUiButton : public engine::Component {
public:
    CarObject::CarClasses CarClass = CarObject::CarClasses::A_Class;
    engine::Ref<ui::Image> iconImage;
    engine::Ref<ui::Text> priceText;
    engine::Ref<ui::Text> NameText;
    engine::Ref<engine::GameObject> LockObject;

    void SetUI(const std::string& name, std::shared_ptr<render::Sprite> icon, int price, bool defaultLock, int index,
               CarObject::CarClasses carClass);
    // Button target: shows this car in the garage.
    void SetCar();

    int id() const { return myid; }
    int price() const { return Price; }
    const std::string& carName() const { return CarName; }
    bool defaultLock() const { return DefaultLock; }
    // The lock overlay is shown: the car is for sale.
    bool IsLocked() const;

private:
    std::shared_ptr<render::Sprite> Icon;
    int Price = 0;
    bool DefaultLock = false;
    std::string CarName;
    int myid = 0;
};
