/*
 * Creates the fuel gauges, the two fuel screens and the can stock on the driving canvas, then ties
 * them together with event listeners. The widgets are made first and stored in the scene's
 * controls, because the wiring and the stations take them from there. At run time the buttons call
 * the FuelManager, and its events and the FuelBar's decide which screen or notice is shown. One
 * FuelManager serves both screens, so they draw on the same stock of cans.
 */
#include "scenes/driving/FuelScreensBuilder.h"

#include "driving/FuelBar.h"
#include "driving/FuelManager.h"
#include "driving/FuelTrigger.h"
#include "driving/GameManager.h"
#include "platform/legacy/MoneyDisplay.h"
#include "platform/ui/Widgets.h"
#include "scenes/driving/DrivingSceneContext.h"
#include "scenes/layout/UiLayout.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector2;

// The dark back and the coloured gauge share one position and size, so the back shows as the empty
// part when the gauge is partly filled. Only the gauge is returned, as the back never changes.
ui::Image* Gauge(engine::Transform* parent, const char* name, const char* caption, float y, engine::Color color) {
    UiLayout::Place(ui::Widgets::MakeText(parent, (std::string(name) + "Caption").c_str(), caption), {0.0f, y}, {40, 0},
                    {70, 24});
    ui::Image* back = ui::Widgets::MakeImage(parent, (std::string(name) + "Back").c_str());
    back->color = {0.1f, 0.1f, 0.1f, 0.8f};
    UiLayout::Place(back, {0.0f, y}, {185, 0}, {200, 18});
    ui::Image* gauge = ui::Widgets::MakeImage(parent, name);
    gauge->color = color;
    gauge->type = ui::Image::Type::Filled;
    gauge->fillMethod = ui::Image::FillMethod::Horizontal;
    UiLayout::Place(gauge, {0.0f, y}, {185, 0}, {200, 18});
    return gauge;
}

FuelBar* BuildGauges(engine::Transform* canvas) {
    ui::RectTransform* panel = ui::Widgets::MakeRect(canvas, "FuelGauges");
    UiLayout::Place(panel, {0.0f, 1.0f}, {150, -50}, {300, 80});
    auto* bar = GameObject::Create("FuelBar", panel->transform())->AddComponent<FuelBar>();
    // In a panel 80 high, the anchors 0.7 and 0.3 set the two rows 32 apart, which clears the
    // 24-high captions.
    bar->fuelInfo = Gauge(panel->transform(), "Tank", "FUEL", 0.7f, {0.95f, 0.7f, 0.1f});
    bar->NosInfo = Gauge(panel->transform(), "Nos", "NOS", 0.3f, {0.2f, 0.6f, 1.0f});
    return bar;
}

ui::Button* Button(engine::Transform* parent, const char* name, const char* label, Vector2 anchor) {
    return UiLayout::Button(parent, name, label, anchor, {0, 0}, {170, 44});
}

// The screen is returned still active; BuildScreens adds its contents and then hides it.
ui::Image* Screen(engine::Transform* canvas, const char* name, const char* caption) {
    ui::Image* screen = ui::Widgets::MakeImage(canvas, name);
    screen->color = {0.0f, 0.0f, 0.0f, 0.85f};
    UiLayout::Place(screen, {0.5f, 0.5f}, {0, 0}, {600, 320});
    ui::Text* title = ui::Widgets::MakeText(screen->transform(), "Caption", caption);
    title->fontSize = 28;
    UiLayout::Place(title, {0.5f, 0.85f}, {0, 0}, {560, 40});
    return screen;
}

// "FUEL CANS" and the stock beside it.
ui::Text* CansLabel(engine::Transform* screen) {
    UiLayout::Place(ui::Widgets::MakeText(screen, "CansCaption", "FUEL CANS"), {0.35f, 0.62f}, {0, 0}, {200, 30});
    ui::Text* cans = ui::Widgets::MakeText(screen, "Cans");
    UiLayout::Place(cans, {0.65f, 0.62f}, {0, 0}, {100, 30});
    return cans;
}

// A notice starts hidden, and its object is returned instead of its text because the wiring only
// switches it on and off.
GameObject* Notice(engine::Transform* screen, const char* name, const char* message) {
    ui::Text* text = ui::Widgets::MakeText(screen, name, message);
    text->color = {1.0f, 0.35f, 0.3f, 1.0f};
    UiLayout::Place(text, {0.5f, 0.45f}, {0, 0}, {560, 44});
    text->gameObject()->SetActive(false);
    return text->gameObject();
}

// An empty reference is skipped, so a listener can still run when its screen is gone.
void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Carries the widgets from BuildScreens to Build, which hands the texts to the FuelManager and the
// MoneyDisplay. The buttons, the notices and the screens' objects travel in DrivingControls
// instead.
struct Screens {
    ui::Image* outOfFuel = nullptr;
    ui::Image* station = nullptr;
    ui::Text* outOfFuelCans = nullptr;
    ui::Text* stationCans = nullptr;
    ui::Text* coins = nullptr;
};

Screens BuildScreens(engine::Transform* canvas, DrivingControls& controls) {
    Screens s;
    s.outOfFuel = Screen(canvas, "OutOfFuel", "OUT OF FUEL");
    engine::Transform* dry = s.outOfFuel->transform();
    s.outOfFuelCans = CansLabel(dry);
    UiLayout::Place(ui::Widgets::MakeText(dry, "CoinsCaption", "COINS"), {0.35f, 0.52f}, {0, 0}, {200, 24});
    s.coins = ui::Widgets::MakeText(dry, "Coins");
    UiLayout::Place(s.coins, {0.65f, 0.52f}, {0, 0}, {100, 24});
    controls.noCans = Notice(dry, "NoCans", "NO FUEL CANS LEFT: BUY ONE FOR 100 COINS");
    controls.noCoins = Notice(dry, "NoCoins", "NOT ENOUGH COINS FOR A FUEL CAN");
    // The three buttons are centred at 0.2, 0.5 and 0.8 of a 600-wide screen, so 180 apart; at 170
    // wide each, that leaves a gap of 10. A wider button or a fourth one needs new anchors.
    controls.refill = Button(dry, "Refill", "REFILL", {0.2f, 0.15f});
    controls.buyFuel = Button(dry, "BuyFuel", "BUY CAN: 100", {0.5f, 0.15f});
    controls.outOfFuelMenu = Button(dry, "MainMenu", "GARAGE", {0.8f, 0.15f});
    s.outOfFuel->gameObject()->SetActive(false);
    controls.outOfFuel = s.outOfFuel->gameObject();

    s.station = Screen(canvas, "FuelStation", "FUEL STATION");
    s.stationCans = CansLabel(s.station->transform());
    controls.stationRefill = Button(s.station->transform(), "Refill", "REFILL", {0.3f, 0.2f});
    controls.stationBuyFuel = Button(s.station->transform(), "BuyFuel", "BUY CAN: 100", {0.7f, 0.2f});
    s.station->gameObject()->SetActive(false);
    controls.fuelStation = s.station->gameObject();
    return s;
}

// The refuel path: a dry tank shows the out-of-fuel screen; a can taken from the stock fills the
// tank, starts the car and closes the screen; a short stock or purse says so on the screen.
void Wire(FuelManager& cans, FuelBar& bar, legacy::MoneyDisplay& money, GameManager* game, DrivingControls& controls) {
    // Both screens' buttons call the same two methods on the same object, so a can bought on one
    // screen can be used on the other.
    controls.refill->onClick.AddListener(&cans, &FuelManager::Refill);
    controls.buyFuel->onClick.AddListener(&cans, &FuelManager::BuyFuel);
    controls.stationRefill->onClick.AddListener(&cans, &FuelManager::Refill);
    controls.stationBuyFuel->onClick.AddListener(&cans, &FuelManager::BuyFuel);
    // Without a game manager the button is still there but has no listener.
    if (game) controls.outOfFuelMenu->onClick.AddListener(game, &GameManager::MainMenu);

    // The listeners outlive this call, so they capture copies of these references by value;
    // capturing the locals by reference would leave them dangling.
    const Ref<GameObject> dry = controls.outOfFuel, noCans = controls.noCans, noCoins = controls.noCoins;
    const Ref<legacy::MoneyDisplay> coins = &money;
    bar.OnFuelEnd.AddListener([dry, coins] {
        // The coins may have changed since the text was last written, so it is refreshed before
        // the screen appears.
        if (coins) coins->Refresh();
        SetShown(dry, true);
    });
    cans.OnFuelRefilled.AddListener(&bar, &FuelBar::Refilled);
    // The notices are cleared along with the screen; otherwise an old one would still be showing
    // the next time the tank runs dry.
    cans.OnFuelRefilled.AddListener([dry, noCans, noCoins] {
        SetShown(dry, false);
        SetShown(noCans, false);
        SetShown(noCoins, false);
    });
    cans.OnFuelNotEnough.AddListener([noCans] { SetShown(noCans, true); });
    cans.MoneyNotEnough.AddListener([noCoins] { SetShown(noCoins, true); });
    // Buying a can refreshes the coins and clears the notices but leaves the screen open, because
    // only a refill closes it. The player still has to press REFILL.
    cans.OnSuccessBuy.AddListener([coins, noCans, noCoins] {
        if (coins) coins->Refresh();
        SetShown(noCans, false);
        SetShown(noCoins, false);
    });
}

}  // namespace

// Needs scene.canvas to be set already, since it is used without a check, whereas the game manager
// may be missing. BuildScreens must run before Wire and before the station loop, because both use
// the controls it fills in.
void FuelScreensBuilder::Build(DrivingSceneContext& scene, const std::vector<Ref<FuelTrigger>>& stations) {
    engine::Transform* canvas = scene.canvas->transform();
    FuelBar* bar = BuildGauges(canvas);
    Screens screens = BuildScreens(canvas, scene.controls);

    GameObject* stock = GameObject::Create("FuelManager", canvas);
    auto* cans = stock->AddComponent<FuelManager>();
    // One stock feeds two labels, one on each screen.
    cans->FuelText = screens.outOfFuelCans;
    cans->FuelText2 = screens.stationCans;
    auto* money = stock->AddComponent<legacy::MoneyDisplay>();
    money->moneyTexts.emplace_back(screens.coins);

    Wire(*cans, *bar, *money, scene.gameManager.get(), scene.controls);
    // The stations share a single screen object, and empty entries in the list are skipped.
    for (const Ref<FuelTrigger>& station : stations)
        if (station) station->FuelUI = scene.controls.fuelStation;

    scene.fuel = cans;
    scene.fuelBar = bar;
}

}  // namespace scenes
