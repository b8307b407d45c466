#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace render {
class Material;
class MeshRenderer;
class Sprite;
}  // namespace render

// A car's catalogue entry: what the garage lists and sells, and the key its ownership is saved
// under ("false" owned, "true" or nothing stored: locked).
class CarObject : public engine::Component {
public:
    enum class CarClasses : int { A_Class = 0, B_Class = 1, C_Class = 2, D_Class = 3, E_Class = 4, S_Class = 5 };
    static constexpr int kClassCount = 6;

    std::string CarName;
    int CarPrice = 1000;
    // The lock state as the garage last worked it out.
    bool Lock = true;
    std::shared_ptr<render::Sprite> UIIcon;
    CarClasses CarClass = CarClasses::A_Class;
    std::vector<std::shared_ptr<render::Material>> Skins;
    bool UseNameAsPrefsKey = false;
    std::string PrefsKey = "car";
    engine::Ref<render::MeshRenderer> body;

    void Start() override;

    // PrefsKey, or the name trimmed, lower-cased and without spaces when UseNameAsPrefsKey.
    std::string GetPrefsKey();
    // The saved ownership alone (no price rule): true unless "false" is stored under the key.
    // A stored value that is no boolean is reported and counts as locked.
    bool StoredLock();
    // Saves the car as locked or owned (the garage's purchase, a reward car, a distance unlock,
    // the VIP pass's grant and withdrawal).
    void SaveLock(bool locked);

    // The enumeration's own name, e.g. "C_Class".
    static std::string_view ClassName(CarClasses carClass);
    // As players see it: "C CLASS".
    static std::string ClassLabel(CarClasses carClass);

private:
    std::string currentKey;
};
