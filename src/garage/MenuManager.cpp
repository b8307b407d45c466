/*
 * Rebuilds the car and button lists on every enable or Refresh, then works the rest from those
 * lists and one index, lastSelectedCar. A change of car goes through ShowCar, which moves that
 * index before the item shop is pointed at the car and OnCarChange is raised, so a listener asking
 * GetSelectedCar already gets the new one. Each car's stored lock is copied into its Lock, which
 * the selection and buying code then reads. Class filtering depends on the interactable state
 * CheckForEmptyClass gives the class buttons. The static queries answer 0 until Awake has run.
 */
#include "garage/MenuManager.h"

#include <algorithm>

#include "ads/ConditionalAdRequest.h"
#include "core/MissionProgress.h"
#include "core/SavedKeys.h"
#include "core/TAVRIPLUGINS/LevelLoader.h"
#include "driving/FuelManager.h"
#include "garage/CarBody.h"
#include "garage/CarUiButton.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/legacy/ItemShop.h"
#include "platform/legacy/MoneyDisplay.h"
#include "platform/render/Material.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/vehicle/CarController.h"

namespace {
// SetDefaultColorSettings reads these two properties into the sliders and the Change methods write
// them back, so both directions must use the same names.
constexpr std::string_view kMetallic = "_Metallic";
constexpr std::string_view kGlossiness = "_Glossiness";
constexpr int kMissionsScene = 1;
}  // namespace

int MenuManager::GetSelectedCar() { return menuManager ? menuManager->lastSelectedCar : 0; }

int MenuManager::GetUnlockedCarsCount() {
    if (!menuManager) return 0;
    return static_cast<int>(std::count_if(menuManager->CarsUI.begin(), menuManager->CarsUI.end(),
                                          [](const engine::Ref<CarUiButton>& b) { return b && !b->IsLocked(); }));
}

CarBody* MenuManager::CurrentCarBody() const {
    CarObject* car = CarAt(lastSelectedCar);
    return car ? car->GetComponentInChildren<CarBody>(true) : nullptr;
}

void MenuManager::Awake() { menuManager = this; }

void MenuManager::OnEnable() { BuildLists(); }

void MenuManager::Refresh() { BuildLists(); }

// The order matters: old buttons go first, and the cars are collected before StoredCarIndex and
// ShowCar, which look into Cars. CheckForEmptyClass reads the finished buttons, and the sliders
// come last because they follow the car ShowCar has put out.
void MenuManager::BuildLists() {
    RemoveButtons();
    CollectCars();
    ShowCar(StoredCarIndex());
    for (int i = 0; i < static_cast<int>(Cars.size()); ++i) {
        CarObject* car = Cars[i].get();
        if (!car) continue;
        SwitchOffPlayerControl(*car);
        const bool locked = !IsOwned(*car);
        car->Lock = locked;
        CarUiButton* button = MakeButton(*car, i, locked);
        if (button && locked) button->gameObject()->SetActive(car->CarClass == currentClass);
    }
    CheckForEmptyClass();
    SetDefaultColorSettings();
}

// A locked car is shown and offered but not saved, so the stored selection stays on the car chosen
// before it. ShowCar has to precede the signal: SkinsMenu::ChangeCar calls GetSelectedCar while
// handling it.
void MenuManager::SelectCar(int c) {
    CarObject* car = CarAt(c);
    if (!car) {
        engine::Debug::LogError("The garage has no car " + std::to_string(c));
        return;
    }
    ShowCar(c);
    PointItemShopAt(c);
    if (car->Lock)
        SetBuyUI(*car);
    else
        SavedKeys::SelectedCar.Write(c);
    SetDefaultColorSettings();
    if (OnCarChange.HasHandlers()) OnCarChange.Raise(c);
}

// Drops a car that was only being looked at and returns to the stored one, with the shop and the
// listeners told just as in SelectCar.
void MenuManager::ResetCarSelection() {
    CollectCars();
    const int idx = StoredCarIndex();
    ShowCar(idx);
    PointItemShopAt(idx);
    if (OnCarChange.HasHandlers()) OnCarChange.Raise(idx);
}

void MenuManager::BackToGarage() {
    for (auto& button : CarsUI)
        if (button) button->gameObject()->SetActive(!button->IsLocked());
    ResetCarSelection();
}

// Takes effect only if some class button is interactable, which also guarantees that the loop
// below finds a class.
void MenuManager::ChangeClass(int clas) {
    bool anyInteractable = false;
    for (int i = 0; i < CarObject::kClassCount; ++i) anyInteractable = anyInteractable || ClassButtonInteractable(i);
    if (!anyInteractable) return;
    // The next class along (S wraps to A) that still has cars for sale.
    for (int step = 0; step < CarObject::kClassCount; ++step) {
        // The second remainder keeps negative input in range: for clas -1 at step 0 the first
        // gives -1 or 0, and adding the count and reducing again gives the last class.
        const int c = ((clas + step) % CarObject::kClassCount + CarObject::kClassCount) % CarObject::kClassCount;
        if (!ClassButtonInteractable(c)) continue;
        currentClass = static_cast<CarObject::CarClasses>(c);
        currentClassInndex = c;
        ShowClassOnly();
        return;
    }
}

void MenuManager::ActivatePurchasedCars() { ShowClassOnly(); }

// A class counts as available while at least one of its buttons is locked. Without one, its cross
// shows and its button takes no presses. The interactable flags must be set before ChangeClass,
// which chooses by them.
void MenuManager::CheckForEmptyClass() {
    std::array<bool, CarObject::kClassCount> available{};
    for (auto& button : CarsUI) {
        if (!button || !button->IsLocked()) continue;
        const int c = static_cast<int>(button->CarClass);
        if (c >= 0 && c < CarObject::kClassCount) available[c] = true;
    }
    for (int i = 0; i < CarObject::kClassCount; ++i) {
        engine::GameObject* classButton = ClassesButtons[i].get();
        if (!classButton) continue;
        if (engine::Transform* cross = classButton->transform()->Find("Cross"))
            cross->gameObject()->SetActive(!available[i]);
        if (auto* button = classButton->GetComponent<ui::Button>()) button->SetInteractable(available[i]);
    }
    // Starting from the current class keeps it if it still has cars for sale and otherwise moves
    // on to the next that has. With nothing for sale the class stays as it was.
    if (std::find(available.begin(), available.end(), true) != available.end()) ChangeClass(currentClassInndex);
}

// Sells the car on display. With a balance of 500 and a price of 800 it opens the failure notice
// and stores nothing; a balance equal to the price is enough.
void MenuManager::BuySelected() {
    CarObject* car = CarAt(lastSelectedCar);
    // Owned already: a second press of the buy button must not take the price again.
    if (!car || !car->Lock) return;
    const int balance = SavedKeys::CoinsInGarage.Read();
    if (balance < car->CarPrice) {
        if (PurchaseFailedUI) PurchaseFailedUI->SetActive(true);
        return;
    }
    car->SaveLock(false);
    car->Lock = false;
    // The offer is over: only the notice of the purchase shows, not the two together.
    if (BuyUI) BuyUI->SetActive(false);
    // No lower bound is needed, since CarAt has already rejected a negative index. The upper one
    // is, because CarsUI is a separate list from Cars.
    if (lastSelectedCar < static_cast<int>(CarsUI.size())) {
        if (CarUiButton* button = CarsUI[lastSelectedCar].get()) {
            if (PurchasedParent) button->transform()->SetParent(PurchasedParent->transform());
            if (button->LockObject) button->LockObject->SetActive(false);
            if (PurchaseSuccessUI) PurchaseSuccessUI->SetActive(true);
            button->transform()->SetLocalScale(engine::Vector3::one());
        }
    }
    SavedKeys::SelectedCar.Write(lastSelectedCar);
    SavedKeys::Coins.Write(balance - car->CarPrice);
    // Comes after the new balance is stored, so that the display has the reduced sum to reread.
    if (legacy::MoneyDisplay* money = MoneyDisplay()) money->Refresh();
    CheckForEmptyClass();
}

bool MenuManager::AllMissionsWon() { return MissionProgress::Next() >= kMissionCount; }

// Won missions are tested before the fuel, so a finished player gets through with an empty tank or
// no FuelManager. Otherwise 0 gallons opens the free-fuel panel and 1 or more pays one for the
// trip. The ad request follows in every case.
void MenuManager::PlayMissions() {
    SavedKeys::PlayMode.Write(1);
    FuelManager* fuel = FuelTank();
    if (AllMissionsWon()) {
        // The driving scene tells the player so; a fuel can would buy nothing.
        OpenMissions();
    } else if (!fuel) {
        engine::Debug::LogError("The garage has no fuel stock to start the missions with");
    } else if (fuel->Gallons() <= 0) {
        if (FreeFuelUI) FreeFuelUI->SetActive(true);
    } else {
        fuel->DecreaceFuel(1);
        OpenMissions();
    }
    Ad();
}

void MenuManager::OpenMissions() {
    if (TAVRIPLUGINS::LevelLoader::Manager)
        TAVRIPLUGINS::LevelLoader::Manager->LoadLevel(kMissionsScene);
    else
        engine::Debug::LogError("No scene loader to open the missions with");
}

void MenuManager::Ad() { ConditionalAdRequest::Raise(); }

// The colour comes from the Image of whichever UI object the event system has selected, so one
// handler without arguments serves any swatch. The press must therefore leave the swatch selected.
void MenuManager::ChangeColor() {
    ui::EventSystem* events = ui::EventSystem::current();
    engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    auto* swatch = selected ? selected->GetComponent<ui::Image>() : nullptr;
    CarBody* body = CurrentCarBody();
    if (!swatch || !body || !body->carbodyMaterial) return;
    body->carbodyMaterial->SetColor(swatch->color);
}

void MenuManager::ChangeMetallic(ui::Slider* Metallic) {
    CarBody* body = CurrentCarBody();
    if (Metallic && body && body->carbodyMaterial) body->carbodyMaterial->SetFloat(kMetallic, Metallic->value());
}

void MenuManager::ChangeSmoothness(ui::Slider* Smooth) {
    CarBody* body = CurrentCarBody();
    if (Smooth && body && body->carbodyMaterial) body->carbodyMaterial->SetFloat(kGlossiness, Smooth->value());
}

// The order in which the cars are found under CarsParent is their index, the same number saved as
// the selected car and used in the skin and rim keys. Rearranging them makes existing saves point
// at other cars.
void MenuManager::CollectCars() {
    Cars.clear();
    if (!CarsParent) return;
    for (CarObject* car : CarsParent->GetComponentsInChildren<CarObject>(true)) Cars.emplace_back(car);
}

// With 5 cars and a stored 7, it saves and returns 0. An empty list also returns 0 but leaves the
// save alone, so a garage without cars does not wipe the player's choice.
int MenuManager::StoredCarIndex() const {
    const int idx = SavedKeys::SelectedCar.Read();
    // Stored as well as shown, so that PLAY drives the car on display and not a car that is gone
    // or no longer the player's (a class-E car after the VIP pass lapsed).
    if (idx < 0 || idx >= static_cast<int>(Cars.size())) {
        engine::Debug::LogError("The selected car " + std::to_string(idx) + " is not in the garage; showing car 0");
        if (!Cars.empty()) SavedKeys::SelectedCar.Write(0);
        return 0;
    }
    if (!Cars[idx] || IsOwned(*Cars[idx])) return idx;
    const int owned = FirstOwnedCar();
    engine::Debug::LogError("The selected car " + std::to_string(idx) + " is locked; showing car " +
                            std::to_string(owned));
    SavedKeys::SelectedCar.Write(owned);
    return owned;
}

bool MenuManager::IsOwned(CarObject& car) { return !car.StoredLock() || car.CarPrice == 0; }

// Falls back to 0 when no car is owned, so the result alone does not prove ownership.
int MenuManager::FirstOwnedCar() const {
    for (int i = 0; i < static_cast<int>(Cars.size()); ++i)
        if (Cars[i] && IsOwned(*Cars[i])) return i;
    return 0;
}

// The old car is looked up through lastSelectedCar, so that index may change only after it has
// been hidden.
void MenuManager::ShowCar(int index) {
    // Showing the car that is already out must not cycle it through disable and enable.
    if (index != lastSelectedCar)
        if (CarObject* shown = CarAt(lastSelectedCar)) shown->gameObject()->SetActive(false);
    if (CarObject* next = CarAt(index)) next->gameObject()->SetActive(true);
    lastSelectedCar = index;
}

CarUiButton* MenuManager::MakeButton(CarObject& car, int index, bool locked) {
    engine::GameObject* parent = locked ? ShowroomParent.get() : PurchasedParent.get();
    engine::GameObject* made = uiPrefab.Instantiate(parent ? parent->transform() : nullptr);
    CarUiButton* button = made ? made->GetComponent<CarUiButton>() : nullptr;
    if (!button) {
        engine::Debug::LogError("The car button template makes no CarUiButton");
        if (made) engine::Object::DestroyImmediate(made);
        CarsUI.emplace_back();  // keeps button i standing for car i
        return nullptr;
    }
    button->SetUI(car.CarName, car.UIIcon, car.CarPrice, locked, index, car.CarClass);
    CarsUI.emplace_back(button);
    return button;
}

// Destruction is immediate because BuildLists fills the same parents straight afterwards; a
// deferred one would leave old buttons beside the new for the rest of the frame.
void MenuManager::RemoveButtons() {
    for (auto& button : CarsUI)
        if (button) engine::Object::DestroyImmediate(button->gameObject());
    // Buttons of a build this controller did not record (a second controller, a scene edit).
    for (engine::GameObject* parent : {ShowroomParent.get(), PurchasedParent.get()}) {
        if (!parent) continue;
        for (CarUiButton* stray : parent->GetComponentsInChildren<CarUiButton>(true))
            engine::Object::DestroyImmediate(stray->gameObject());
    }
    CarsUI.clear();
}

// Goes by class alone, for owned and locked buttons alike, whereas BackToGarage goes by the lock
// alone.
void MenuManager::ShowClassOnly() {
    for (auto& button : CarsUI)
        if (button) button->gameObject()->SetActive(button->CarClass == currentClass);
}

// The range test has to come first, as it guards the array access after it.
bool MenuManager::ClassButtonInteractable(int clas) const {
    if (clas < 0 || clas >= CarObject::kClassCount || !ClassesButtons[clas]) return false;
    auto* button = ClassesButtons[clas]->GetComponent<ui::Button>();
    return button && button->interactable();
}

// Follows lastSelectedCar through CurrentCarBody, so call it after ShowCar or the sliders show the
// previous car's paint.
void MenuManager::SetDefaultColorSettings() {
    CarBody* body = CurrentCarBody();
    if (!body || !body->carbodyMaterial) return;
    if (MetallicSlider) MetallicSlider->SetValue(body->carbodyMaterial->GetFloat(kMetallic));
    if (SmoothnessSlider) SmoothnessSlider->SetValue(body->carbodyMaterial->GetFloat(kGlossiness));
}

void MenuManager::SetBuyUI(const CarObject& car) {
    if (BuyUI) BuyUI->SetActive(car.Lock);
}

void MenuManager::PointItemShopAt(int index) {
    if (legacy::ItemShop* shop = ItemShop()) shop->SetCarIndex(index);
}

void MenuManager::SwitchOffPlayerControl(CarObject& car) {
    if (auto* controller = car.GetComponent<vehicle::CarController>()) controller->SetPlayerControl(false);
}

// Gives null for an index outside the list as well as for an empty entry, so callers can pass
// lastSelectedCar even after the list has shrunk.
CarObject* MenuManager::CarAt(int index) const {
    return index >= 0 && index < static_cast<int>(Cars.size()) ? Cars[index].get() : nullptr;
}

// Searches the scene only while the cached reference is empty, so a failed search is repeated at
// the next call. MoneyDisplay and FuelTank work the same way.
legacy::ItemShop* MenuManager::ItemShop() {
    if (!itemShop_) itemShop_ = engine::FindObjectOfType<legacy::ItemShop>(true);
    return itemShop_.get();
}

legacy::MoneyDisplay* MenuManager::MoneyDisplay() {
    if (!moneyDisplay_) moneyDisplay_ = engine::FindObjectOfType<legacy::MoneyDisplay>(true);
    return moneyDisplay_.get();
}

FuelManager* MenuManager::FuelTank() {
    if (!fuelManager_) fuelManager_ = engine::FindObjectOfType<FuelManager>(true);
    return fuelManager_.get();
}
