/*
 * Builds a small garage in the scene and lets tests query it through the controller. BuildGarage
 * makes the cars, the controller and the objects it refers to inside one awake batch, so stored
 * values that should count at opening must be written before the call. Afterwards the queries read
 * the controller's Cars and CarsUI lists, where position i is the same car as row i of the
 * entries. StartOver empties scene and storage so that one test can build several garages in turn.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/CarObject.h"
#include "garage/CarBody.h"
#include "garage/CarUiButton.h"
#include "garage/MenuManager.h"
#include "platform/engine/AwakeBatch.h"
#include "platform/engine/Scene.h"
#include "platform/legacy/ItemShop.h"
#include "platform/legacy/MoneyDisplay.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/ui/Widgets.h"
#include "scenes/garage/CarButtonTemplate.h"
#include "support/GameTest.h"

// A small garage as a scene would hold it: cars under a container, the controller with its six
// class buttons (each with a "Cross"), the two lists, the panels and the paint sliders, and the
// older template's money display and item shop.
class GarageTest : public GameTest {
protected:
    using Classes = CarObject::CarClasses;
    // A row's position gives the car its index and storage key: row 2 becomes car 2 with "key2".
    struct CarEntry {
        std::string name;
        int price;
        Classes carClass;
    };

    ui::EventSystem* events = ui::Widgets::MakeEventSystem();
    engine::GameObject* cars = nullptr;
    MenuManager* menu = nullptr;
    legacy::MoneyDisplay* money = nullptr;
    legacy::ItemShop* itemShop = nullptr;
    // Entry i is the material on car i's body, so paint applied by the controller can be read back
    // here.
    std::vector<std::shared_ptr<render::Material>> bodies;

    // Cars keep keys of their own ("key0", "key1", ...).
    void BuildGarage(const std::vector<CarEntry>& entries) {
        engine::AwakeBatch batch;  // every field is set before the controller builds its lists
        cars = Make("Cars");
        for (size_t i = 0; i < entries.size(); ++i) AddCar(entries[i], static_cast<int>(i));
        ui::Canvas* canvas = ui::Widgets::MakeCanvas();
        money = Make("Money", canvas->transform())->AddComponent<legacy::MoneyDisplay>();
        itemShop = Make("ItemShop")->AddComponent<legacy::ItemShop>();
        menu = Make("MenuManager")->AddComponent<MenuManager>();
        menu->CarsParent = cars;
        for (int i = 0; i < CarObject::kClassCount; ++i) {
            // The array position is the class number, and Cross and Interactable look buttons up
            // by it.
            ui::Button* b = ui::Widgets::MakeButton(canvas->transform(), "Class" + std::to_string(i), "").button;
            // Hidden from the start, so a cross found showing was put up by the controller.
            Make("Cross", b->transform())->SetActive(false);
            menu->ClassesButtons[i] = b->gameObject();
        }
        menu->ShowroomParent = Make("Showroom", canvas->transform());
        menu->PurchasedParent = Make("Purchased", canvas->transform());
        menu->uiPrefab = scenes::CarButtonTemplate::Make();
        for (auto* panel : {&menu->BuyUI, &menu->PurchaseSuccessUI, &menu->PurchaseFailedUI, &menu->FreeFuelUI}) {
            *panel = Make("Panel", canvas->transform());
            (*panel)->SetActive(false);
        }
        menu->MetallicSlider = ui::Widgets::MakeSlider(canvas->transform(), "Metallic");
        menu->SmoothnessSlider = ui::Widgets::MakeSlider(canvas->transform(), "Smoothness");
    }

    // An empty scene over fresh storage, for a table of garages in one test.
    void StartOver() {
        // A test may build the next garage without running a frame in between, so the old roots
        // have to go at once.
        for (engine::GameObject* root : engine.activeScene().GetRootGameObjects())
            engine::Object::DestroyImmediate(root);
        // Anything a test wants stored for the next garage must be written after this swap, or it
        // stays behind in the old storage.
        storage = std::make_shared<prefs::MemoryStorage>();
        prefs::PlayerPrefs::Install(storage);
        // Without this, AddCar would append and bodies[0] would still belong to the previous
        // garage's first car.
        bodies.clear();
        events = ui::Widgets::MakeEventSystem();
    }

    CarObject* Car(int i) const { return menu->Cars.at(i).get(); }
    CarUiButton* ButtonOf(int i) const { return menu->CarsUI.at(i).get(); }
    bool Cross(int clas) const {
        return menu->ClassesButtons[clas]->transform()->Find("Cross")->gameObject()->activeSelf();
    }
    bool Interactable(int clas) const { return menu->ClassesButtons[clas]->GetComponent<ui::Button>()->interactable(); }
    bool UnderPurchased(int i) const {
        return ButtonOf(i)->transform()->parent() == menu->PurchasedParent->transform();
    }
    bool UnderShowroom(int i) const { return ButtonOf(i)->transform()->parent() == menu->ShowroomParent->transform(); }
    // Reads the button's own flag, whatever the state of the list it sits in.
    bool Shown(int i) const { return ButtonOf(i)->gameObject()->activeSelf(); }
    // Collects every active car, so comparing with a single index also proves that no other car is
    // showing.
    std::vector<int> ShownCars() const {
        std::vector<int> out;
        for (int i = 0; i < static_cast<int>(menu->Cars.size()); ++i)
            if (Car(i)->gameObject()->activeSelf()) out.push_back(i);
        return out;
    }

private:
    void AddCar(const CarEntry& row, int index) {
        engine::GameObject* car = Make(row.name, cars->transform());
        auto* entry = car->AddComponent<CarObject>();
        entry->CarName = row.name;
        entry->CarPrice = row.price;
        entry->CarClass = row.carClass;
        entry->PrefsKey = "key" + std::to_string(index);
        auto material = std::make_shared<render::Material>(render::Shader::Find("Standard"));
        bodies.push_back(material);
        entry->Skins = {material};
        engine::GameObject* body = Make("Body", car->transform());
        entry->body = body->AddComponent<render::MeshRenderer>();
        // The skin list, the renderer and bodies share this one material, so a change made through
        // one is seen through the others.
        entry->body->SetSharedMaterial(material);
        body->AddComponent<CarBody>();
        if (index != 0) car->SetActive(false);
    }
};
