#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/CarObject.h"
#include "platform/engine/Component.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Signal.h"

class CarBody;
class CarUiButton;
class FuelManager;
namespace legacy {
class ItemShop;
class MoneyDisplay;
}  // namespace legacy
namespace ui {
class Slider;
class Text;
}  // namespace ui

// The garage: shows one car at a time, lists the owned cars and the cars for sale by class,
// sells cars, remembers the selected car for the driving scene, paints the shown car and
// starts the missions.
class MenuManager : public engine::Component {
public:
    // Raised with the car index whenever the shown car changes.
    static inline engine::Signal<int> OnCarChange;

    engine::Ref<ui::Text> coinsUi;
    // One per class, indexed by CarClasses; each carries a button and a child named "Cross".
    std::array<engine::Ref<engine::GameObject>, CarObject::kClassCount> ClassesButtons;
    std::string loadScene;
    engine::Ref<engine::GameObject> CarsParent;
    std::vector<engine::Ref<CarObject>> Cars;
    // Button i stands for car i.
    std::vector<engine::Ref<CarUiButton>> CarsUI;
    engine::Prefab uiPrefab;
    engine::Ref<engine::GameObject> ShowroomParent;
    engine::Ref<engine::GameObject> PurchasedParent;
    engine::Ref<engine::GameObject> FreeFuelUI;
    engine::Ref<engine::GameObject> BuyUI;
    engine::Ref<engine::GameObject> PurchaseSuccessUI;
    engine::Ref<engine::GameObject> PurchaseFailedUI;
    engine::Ref<ui::Slider> MetallicSlider;
    engine::Ref<ui::Slider> SmoothnessSlider;

    static inline engine::Ref<MenuManager> menuManager;

    static int GetSelectedCar();
    static int GetUnlockedCarsCount();
    // The missions of the driving scene; once all are won there is nothing left to pay fuel for.
    static constexpr int kMissionCount = 30;
    static bool AllMissionsWon();
    // The paintable body of the car on display.
    CarBody* CurrentCarBody() const;
    CarObject::CarClasses CurrentClass() const { return currentClass; }

    void Awake() override;
    void OnEnable() override;

    // Rebuilds the lists (after a car was unlocked elsewhere).
    void Refresh();
    void SelectCar(int c);
    void ResetCarSelection();
    void BackToGarage();
    void ChangeClass(int clas);
    void ActivatePurchasedCars();
    void CheckForEmptyClass();
    void BuySelected();
    void PlayMissions();
    void Ad();
    void ChangeColor();
    void ChangeMetallic(ui::Slider* Metallic);
    void ChangeSmoothness(ui::Slider* Smooth);

private:
    void BuildLists();
    void CollectCars();
    // The stored selection, or 0 when it names no car of the list, or the first owned car when it
    // names a locked one; the fallback is stored too.
    int StoredCarIndex() const;
    // Owned by its save, or free (price 0) whatever its key says.
    static bool IsOwned(CarObject& car);
    int FirstOwnedCar() const;
    void OpenMissions();
    void ShowCar(int index);
    CarUiButton* MakeButton(CarObject& car, int index, bool locked);
    void RemoveButtons();
    void ShowClassOnly();
    bool ClassButtonInteractable(int clas) const;
    void SetDefaultColorSettings();
    void SetBuyUI(const CarObject& car);
    void PointItemShopAt(int index);
    void SwitchOffPlayerControl(CarObject& car);
    CarObject* CarAt(int index) const;
    legacy::ItemShop* ItemShop();
    legacy::MoneyDisplay* MoneyDisplay();
    FuelManager* FuelTank();

    int lastSelectedCar = 0;
    CarObject::CarClasses currentClass = CarObject::CarClasses::A_Class;
    int currentClassInndex = 0;
    engine::Ref<legacy::ItemShop> itemShop_;
    engine::Ref<legacy::MoneyDisplay> moneyDisplay_;
    engine::Ref<FuelManager> fuelManager_;
};
