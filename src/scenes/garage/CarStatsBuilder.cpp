/*
 * Builds the garage's two views of a car's upgrades: the stats panel, and the upgrade page with
 * its prices and buttons. Both sets of bars belong to one CarGarage, which is therefore made
 * first. A press goes to UpgradeShop, which reports back through its events: a bought level is
 * passed on to CarGarage, and a lack of money shows the notice.
 */
#include "scenes/garage/CarStatsBuilder.h"

#include <string>

#include "garage/CarGarage.h"
#include "garage/FillAmountLerp.h"
#include "garage/OwnedCarUpgrades.h"
#include "platform/legacy/ItemShop.h"
#include "platform/legacy/UpgradeShop.h"
#include "platform/ui/Widgets.h"
#include "scenes/garage/WorkshopPages.h"
#include "scenes/layout/UiLayout.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector2;
using legacy::UpgradeShop;
using ui::Widgets;

// The position in this list is the upgrade's number. The bar arrays, level and price texts,
// buttons and BuyUpgrade all use the same number, so a change of order has to be made in all of
// them.
constexpr const char* kStatNames[UpgradeShop::kUpgradeCount] = {"ENGINE", "SPEED", "BRAKE", "NITRO", "FUEL TANK"};

// The fill is a child stretched over the dark back, and the returned component sits on the fill,
// not on the back. It starts empty.
FillAmountLerp* Bar(Transform* parent, const std::string& name, Vector2 anchor, Vector2 offset, float width) {
    ui::Image* back = Widgets::MakeImage(parent, name + "Back");
    back->color = {0.2f, 0.2f, 0.22f, 1.0f};
    UiLayout::Place(back, anchor, offset, {width, 14});
    ui::Image* fill = Widgets::MakeImage(back->transform(), name);
    fill->color = {0.95f, 0.6f, 0.1f, 1.0f};
    fill->type = ui::Image::Type::Filled;
    fill->fillMethod = ui::Image::FillMethod::Horizontal;
    fill->SetFillAmount(0.0f);
    UiLayout::Fill(fill);
    return fill->gameObject()->AddComponent<FillAmountLerp>();
}

GameObject* Panel(Transform* parent, const std::string& name, Vector2 anchor, Vector2 size) {
    ui::Image* panel = Widgets::MakeImage(parent, name);
    panel->color = {0.05f, 0.06f, 0.08f, 0.85f};
    UiLayout::Place(panel, anchor, {0, 0}, size);
    return panel->gameObject();
}

void BuildStats(Transform* screen, CarGarage& stats) {
    GameObject* panel = Panel(screen, "Stats", {0.14f, 0.5f}, {300, 260});
    Transform* root = panel->transform();
    stats.nameText = Widgets::MakeText(root, "CarName");
    UiLayout::Place(stats.nameText.get(), {0.5f, 0.92f}, {0, 0}, {280, 30});
    stats.classText = Widgets::MakeText(root, "CarClass");
    UiLayout::Place(stats.classText.get(), {0.5f, 0.82f}, {0, 0}, {280, 24});
    // Pointers to the CarGarage fields, so that the loop can fill them by number. They follow
    // kStatNames: number 3 is NITRO and goes to NosBar.
    Ref<FillAmountLerp>* bars[UpgradeShop::kUpgradeCount] = {&stats.EngineBar, &stats.SpeedBar, &stats.BrakeBar,
                                                             &stats.NosBar, &stats.FuelBar};
    for (int i = 0; i < UpgradeShop::kUpgradeCount; ++i) {
        // Rows run down from the panel's top edge, 34 apart: -90 for the first, -226 for the
        // fifth, which still fits the panel's height of 260.
        const float y = -90.0f - 34.0f * i;
        UiLayout::Place(Widgets::MakeText(root, std::string(kStatNames[i]) + "Label", kStatNames[i]), {0.0f, 1.0f},
                        {62, y}, {110, 24});
        *bars[i] = Bar(root, std::string("Stat") + std::to_string(i), {0.0f, 1.0f}, {205, y}, 150);
    }
}

void BuildUpgradeShop(Transform* screen, CarGarage& stats, UpgradeShop& shop, GarageControls& controls) {
    GameObject* page = WorkshopPages::Find(screen, WorkshopPages::kUpgrades);
    Transform* root = page->transform();
    auto* ownedOnly = page->AddComponent<OwnedCarUpgrades>();
    // Copied here once, so shop.itemShop has to be set before this function is called.
    ownedOnly->itemShop = shop.itemShop;
    // The second set of bars on the same CarGarage, in the same order as the first. The two sets
    // are separate fields, so neither panel's bars replace the other's.
    Ref<FillAmountLerp>* bars[UpgradeShop::kUpgradeCount] = {&stats.EngineBar2, &stats.SpeedBar2, &stats.BrakeBar2,
                                                             &stats.NosBar2, &stats.FuelBar2};
    for (int i = 0; i < UpgradeShop::kUpgradeCount; ++i) {
        // Wider steps than in the stats panel, to make room for buttons 36 high: -42 for the first
        // row, -96 for the second.
        const float y = -42.0f - 54.0f * i;
        // Name, bar, level, price and the button side by side across the page's 420 pixels.
        UiLayout::Place(Widgets::MakeText(root, std::string(kStatNames[i]) + "Label", kStatNames[i]), {0.0f, 1.0f},
                        {52, y}, {90, 24});
        *bars[i] = Bar(root, std::string("Upgrade") + std::to_string(i), {0.0f, 1.0f}, {150, y}, 96);
        shop.levelTexts[i] = Widgets::MakeText(root, std::string("Level") + std::to_string(i));
        UiLayout::Place(shop.levelTexts[i].get(), {0.0f, 1.0f}, {225, y}, {48, 24});
        shop.priceTexts[i] = Widgets::MakeText(root, std::string("Price") + std::to_string(i));
        UiLayout::Place(shop.priceTexts[i].get(), {0.0f, 1.0f}, {276, y}, {48, 24});
        Widgets::LabeledButton buy = Widgets::MakeButton(root, std::string("Buy") + std::to_string(i), "UPGRADE");
        UiLayout::Place(buy.button, {0.0f, 1.0f}, {360, y}, {108, 36});
        Ref<UpgradeShop> shopRef = &shop;
        // i is captured by value, so each button keeps its own upgrade number after the loop has
        // moved on. The Ref is tested at each press, and an empty one makes the press do nothing.
        buy.button->onClick.AddListener([shopRef, i] {
            if (shopRef) shopRef->BuyUpgrade(i);
        });
        controls.upgrades[i] = buy.button;
        // The same button goes to two holders: controls, for the caller, and OwnedCarUpgrades,
        // which also gets the reason text below.
        ownedOnly->buttons.emplace_back(buy.button);
    }
    // Over the first row, in the page's top margin.
    ui::Text* reason =
        UiLayout::Label(root, "NotOwned", "BUY THIS CAR TO UPGRADE IT", {0.5f, 1.0f}, {0, -12}, {380, 20});
    reason->fontSize = 15;
    // Hidden from the start, so the text does not show until something switches it on.
    reason->gameObject()->SetActive(false);
    ownedOnly->reason = reason->gameObject();
}

}  // namespace

CarStatsBuilder::Made CarStatsBuilder::Build(Transform* screen, Transform* shops, GameObject* notEnoughCoins,
                                             GarageControls& controls) {
    Made made;
    GameObject* statsObject = engine::GameObject::Create("CarStats", screen);
    made.stats = statsObject->AddComponent<CarGarage>();
    BuildStats(screen, *made.stats);

    GameObject* shopObject = engine::GameObject::Create("UpgradeShop", shops);
    auto* upgrades = shopObject->AddComponent<UpgradeShop>();
    // Before BuildUpgradeShop, which hands this ItemShop on to OwnedCarUpgrades. Called the other
    // way round, it would pass on a reference not yet set.
    upgrades->itemShop = engine::GameObject::Create("ItemShop", shops)->AddComponent<legacy::ItemShop>();
    BuildUpgradeShop(screen, *made.stats, *upgrades, controls);

    // The bars follow a bought level as they follow a change of car.
    Ref<CarGarage> stats = made.stats;
    // The shop holds no reference to the bars. The car's number travels from its event to
    // CarGarage's OnUpgrade.
    upgrades->onUpgraded.AddListener([stats](int car) {
        if (stats) stats->OnUpgrade.Raise(car);
    });
    // This only switches the notice on; nothing here hides it again. Without a notice the event
    // passes quietly.
    Ref<GameObject> notice = notEnoughCoins;
    upgrades->onNotEnoughMoney.AddListener([notice] {
        if (notice) notice->SetActive(true);
    });
    return made;
}

}  // namespace scenes
