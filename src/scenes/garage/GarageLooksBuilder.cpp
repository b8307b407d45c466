#include "scenes/garage/GarageLooksBuilder.h"

#include <string>

#include "garage/ColorPicker.h"
#include "garage/MenuManager.h"
#include "garage/ObjectDragRotate.h"
#include "garage/RingChanger.h"
#include "garage/SkinButton.h"
#include "garage/SkinsMenu.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/legacy/CarSelector.h"
#include "platform/legacy/ItemShop.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Widgets.h"
#include "scenes/content/RimRange.h"
#include "scenes/garage/ScrollingListLayout.h"
#include "scenes/garage/WorkshopPages.h"
#include "scenes/layout/UiLayout.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using ui::Widgets;

constexpr float kThumb = 56.0f;

// A dark cover with a price, over a skin or rim button that is not bought yet.
ui::Text* AddLock(Transform* button, const std::string& price) {
    // The price label is returned as a direct child of the cover; BuildRims relies on that to get
    // from the label to the lock.
    ui::Image* lock = Widgets::MakeImage(button, "Lock");
    lock->color = {0.0f, 0.0f, 0.0f, 0.55f};
    // The cover takes no presses itself, so a locked skin or rim can still be picked, which is how
    // the player gets to buy it.
    lock->raycastTarget = false;
    UiLayout::Fill(lock);
    ui::Text* label = Widgets::MakeText(lock->transform(), "Price", price);
    UiLayout::Fill(label);
    return label;
}

// The press is wired inside the building function, to the SkinButton on the same object, so a
// button made from it answers for itself. The price on the lock is fixed here from kSkinPrice.
engine::Prefab SkinButtonTemplate() {
    return engine::Prefab("SkinButton", [](Transform* parent) {
        ui::Image* image = Widgets::MakeImage(parent, "SkinButton");
        UiLayout::Place(image, {0.0f, 0.5f}, {0, 0}, {kThumb, kThumb});
        auto* button = image->gameObject()->AddComponent<ui::Button>();
        auto* skin = image->gameObject()->AddComponent<SkinButton>();
        button->onClick.AddListener(skin, &SkinButton::SetSkin);
        AddLock(image->transform(), std::to_string(GarageLooksBuilder::kSkinPrice));
        return image->gameObject();
    });
}

void BuildSkins(Transform* canvas, Transform* screen, GarageExtrasControls& controls) {
    GameObject* page = WorkshopPages::Find(screen, WorkshopPages::kSkins);
    // The buttons scroll inside a window of their own near the top of the page.
    ui::RectTransform* view = Widgets::MakeRect(page->transform(), "View");
    UiLayout::Place(view, {0.5f, 1.0f}, {0, -60}, {WorkshopPages::kWidth - 20.0f, kThumb + 20.0f});
    ui::RectTransform* row = Widgets::MakeRect(view->transform(), "Buttons");
    ScrollingListLayout::MakeRow(view, row);

    // The menu keeps listening for a change of car while its page is hidden behind another tab.
    auto* menu = GameObject::Create("SkinsMenu", screen)->AddComponent<SkinsMenu>();
    menu->SkinButtonUI = SkinButtonTemplate();
    menu->ButtonsParent = row->gameObject();
    ui::Button* buy =
        UiLayout::Button(page->transform(), "BuySkin", "BUY SKIN " + std::to_string(GarageLooksBuilder::kSkinPrice),
                         {0.5f, 0.35f}, {0, 0}, {180, 44});
    buy->onClick.AddListener(menu, &SkinsMenu::BuySkin);
    buy->gameObject()->SetActive(false);
    menu->BuyButton = buy->gameObject();
    menu->GetFreeMoney = UiLayout::Modal(UiLayout::Notice(
        canvas, "SkinNotEnoughCoins", "NOT ENOUGH COINS FOR THIS SKIN", controls.skinsNotEnoughCoinsOk));
    controls.skins = menu;
    controls.buySkin = buy;
    controls.skinsNotEnoughCoins = menu->GetFreeMoney;
    controls.skinsTab = WorkshopPages::Tab(screen, WorkshopPages::kSkins);
}

void BuildPurchaseWindow(Transform* canvas, legacy::ItemShop& shop, GarageExtrasControls& controls) {
    GameObject* window = UiLayout::Modal(UiLayout::Dialog(canvas, "RimPurchaseWindow", {420, 180}));
    shop.purchaseText = UiLayout::Label(window->transform(), "Offer", "", {0.5f, 0.72f}, {0, 0}, {380, 36});
    ui::Button* buy = UiLayout::Button(window->transform(), "Buy", "BUY", {0.5f, 0.3f}, {-90, 0}, {160, 48});
    buy->onClick.AddListener(&shop, &legacy::ItemShop::BuyItem);
    ui::Button* close = UiLayout::EscapePresses(
        UiLayout::Button(window->transform(), "Close", "CLOSE", {0.5f, 0.3f}, {90, 0}, {160, 48}));
    Ref<legacy::ItemShop> shopRef = &shop;
    close->onClick.AddListener([shopRef] {
        if (shopRef) shopRef->ShowPurchaseWindow(false);
    });
    shop.purchaseWindow = window;
    controls.buyRim = buy;
    controls.closeRimWindow = close;
    controls.rimsNotEnoughCoins = UiLayout::Modal(
        UiLayout::Notice(canvas, "RimNotEnoughCoins", "NOT ENOUGH COINS FOR THIS RIM", controls.rimsNotEnoughCoinsOk));
    Ref<GameObject> notice = controls.rimsNotEnoughCoins;
    shop.onNotEnoughMoney.AddListener([notice] {
        if (notice) notice->SetActive(true);
    });
}

void BuildRims(Transform* canvas, GameObject* garage, GarageExtrasControls& controls) {
    // An ItemShop already in the scene is reused, so that the rims' prices, locks and events
    // belong to the same shop; a new one is made only when none is found.
    legacy::ItemShop* shop = engine::FindObjectOfType<legacy::ItemShop>(true);
    if (!shop) shop = GameObject::Create("ItemShop")->AddComponent<legacy::ItemShop>();
    Transform* screen = garage->transform();
    GameObject* panel = WorkshopPages::Find(screen, WorkshopPages::kRims);
    controls.rimsTab = WorkshopPages::Tab(screen, WorkshopPages::kRims);
    // Like the skins' menu, the changer is ready while its page is hidden behind another tab.
    auto* changer = GameObject::Create("RingChanger", screen)->AddComponent<RingChanger>();
    // Prices are replaced, but the texts, locks and buttons below are appended. A second run on
    // the same shop would leave those lists longer than the prices, so this is meant for one run
    // per shop.
    shop->ringPrices.assign(RimRange::kPrices.begin(), RimRange::kPrices.end());
    for (int i = 0; i < RimRange::kCount; ++i) {
        ui::Image* face = Widgets::MakeImage(panel->transform(), "Rim" + std::to_string(i));
        face->color = RimRange::kColors[static_cast<size_t>(i)];
        // Centres are 66 apart, leaving 10 between buttons 56 wide. Subtracting 2.5 centres a row
        // of six: rim 0 is at -165 and rim 5 at 165. With another kCount the row would sit off
        // centre.
        UiLayout::Place(face, {0.5f, 1.0f}, {66.0f * (static_cast<float>(i) - 2.5f), -60.0f}, {kThumb, kThumb});
        auto* button = face->gameObject()->AddComponent<ui::Button>();
        button->onClick.AddListener([changer = Ref<RingChanger>(changer), i] {
            if (changer) changer->SetRing(i);
        });
        // The price starts empty and the label goes to the shop in ringPriceTexts. The text, lock
        // and button are added in the same pass, so index i means rim i in each list.
        ui::Text* price = AddLock(face->transform(), "");
        shop->ringPriceTexts.emplace_back(price);
        shop->ringLocks.emplace_back(price->transform()->parent()->gameObject());
        shop->itemButtons.emplace_back(button);
        controls.rimButtons.emplace_back(button);
    }
    // The back button is optional: without one, the shop's backButton is left as it was.
    if (Transform* back = screen->Find("BackButton")) shop->backButton = back->gameObject();
    BuildPurchaseWindow(canvas, *shop, controls);
    // The locks follow the car the shop points at and what it sells.
    Ref<RingChanger> changerRef = changer;
    // Both events pass an int that is ignored here, since UpdateLocks takes no argument and goes
    // over the locks by itself.
    auto relock = [changerRef](int) {
        if (changerRef) changerRef->UpdateLocks();
    };
    shop->onCarIndexChanged.AddListener(relock);
    shop->onPurchased.AddListener(relock);
    controls.rims = changer;
    controls.itemShop = shop;
}

// The paint swatches also remember the pick, per car, through the template's colour picker.
void BuildColorPicker(GameObject* garage, GarageExtrasControls& controls) {
    // Without a Paint page there is no picker, and controls.colors stays as it was.
    Transform* paint = garage->transform()->Find("Paint");
    if (!paint) return;
    auto* picker = paint->gameObject()->AddComponent<ColorPicker>();
    // Swatches are read as Swatch0, Swatch1 and so on until the first name that is missing or has
    // no button, so a gap in the numbering hides those after it. Each pass adds one colour, which
    // keeps index i the same in Colors and in SetColor. A swatch also needs an Image, as its
    // colour is read unchecked.
    for (int i = 0;; ++i) {
        Transform* swatch = paint->Find("Swatch" + std::to_string(i));
        auto* button = swatch ? swatch->gameObject()->GetComponent<ui::Button>() : nullptr;
        if (!button) break;
        picker->Colors.push_back(swatch->gameObject()->GetComponent<ui::Image>()->color);
        button->onClick.AddListener([pickerRef = Ref<ColorPicker>(picker), i] {
            if (pickerRef) pickerRef->SetColor(i);
        });
    }
    controls.colors = picker;
}

void BuildCarSelector(GameObject* cars) {
    auto* selector = GameObject::Create("CarSelector")->AddComponent<legacy::CarSelector>();
    // The event belongs to the MenuManager class, so no instance is needed when the selector
    // subscribes.
    MenuManager::OnCarChange.Subscribe(selector, &legacy::CarSelector::SelectCar);
    // The colour picker paints the car found below the player's tag: the car on show.
    cars->SetTag("Player");
}

// Dragging across the cars turns them; a touch on them stops the turn.
void BuildTurntable(GameObject* cars) {
    auto* turntable = cars->AddComponent<ObjectDragRotate>();
    turntable->rotationSpeed = 0.2f;
    turntable->rotationDamping = 0.1f;
    // Over the turntable and round the whole car on show, tallest model included: a press there
    // must meet the pad before the car's own colliders, whose objects know nothing of the turn.
    auto* pad = cars->AddComponent<physics::BoxCollider>();
    pad->SetSize({6.8f, 4.0f, 6.8f});
    pad->SetCenter({0.0f, 1.5f, 0.0f});
    pad->SetTrigger(true);
}

}  // namespace

void GarageLooksBuilder::Build(Transform* canvas, GameObject* garage, GameObject* cars,
                               GarageExtrasControls& controls) {
    BuildSkins(canvas, garage->transform(), controls);
    BuildRims(canvas, garage, controls);
    BuildColorPicker(garage, controls);
    if (!cars) return;
    BuildCarSelector(cars);
    BuildTurntable(cars);
}

}  // namespace scenes
