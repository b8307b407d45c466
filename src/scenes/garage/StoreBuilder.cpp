/*
 * Builds the garage's store in two layers with different lifetimes. The first holds the purchase
 * plugin, the grant step, the confirmation dialog and the screens shown after a purchase; it is
 * made when no IAPPlugin exists and reused by later calls. The second is made anew on each call: a
 * StoreManager, the menu's buttons, the store panel and the VIP pages. StoreControls collects the
 * buttons as they are made and later steps read them from it, so the order in Build matters: menu
 * buttons, then panel and pages, then the link between saved flags and buttons.
 */
#include "scenes/garage/StoreBuilder.h"

#include <algorithm>
#include <string>

#include "core/PrefKeysManager.h"
#include "core/SavedKeys.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/iap/ConfirmationDialog.h"
#include "platform/iap/ProductCatalog.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"
#include "purchases/IAPPlugin.h"
#include "purchases/InAppResults.h"
#include "purchases/StoreController.h"
#include "purchases/StoreManager.h"
#include "purchases/UIAfterPurchase.h"
#include "purchases/VIPPass.h"
#include "scenes/layout/UiLayout.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;

// Runs parallel to kCoinPackLabels: the same index must mean the same pack in both, or a button
// would offer one amount and buy another.
constexpr const char* kCoinPacks[4] = {InAppResults::kCoinsPackStarter, InAppResults::kCoinsPackAmateur,
                                       InAppResults::kCoinsPackPro, InAppResults::kCoinsPackExclusive};
constexpr const char* kCoinPackLabels[4] = {"10,000 COINS", "50,000 COINS", "100,000 COINS", "150,000 COINS"};

// Sits between the menu frame's canvas at 40 and the purchase screens' canvas at 50; the loading
// screen at 100 covers them all.
constexpr int kStorePanelOrder = 45;

// Makes a button show or hide a panel. The listener holds a Ref and tests it at each press, so a
// press after the panel has been destroyed does nothing.
void Toggles(ui::Button* button, GameObject* panel, bool show) {
    Ref<GameObject> target = panel;
    button->onClick.AddListener([target, show] {
        if (target) target->SetActive(show);
    });
}

GameObject* BuildDialog(Transform* canvas, StoreControls& controls) {
    GameObject* panel = UiLayout::Modal(UiLayout::Dialog(canvas, "PurchaseSheet", {460, 240}));
    panel->GetComponent<ui::Image>()->color = {0.16f, 0.18f, 0.23f, 1.0f};  // stands out from the store under it
    // The component goes on the canvas object and not on the panel it shows, so hiding the panel
    // does not switch the dialog itself off.
    auto* dialog = canvas->gameObject()->AddComponent<iap::ConfirmationDialog>();
    dialog->panel = panel;
    dialog->title = UiLayout::Label(panel->transform(), "Product", "", {0.5f, 0.75f}, {0, 0}, {420, 36});
    dialog->price = UiLayout::Label(panel->transform(), "Price", "", {0.5f, 0.55f}, {0, 0}, {420, 32});
    dialog->buyButton = UiLayout::Button(panel->transform(), "Buy", "BUY", {0.5f, 0.2f}, {-90, 0}, {160, 48});
    dialog->cancelButton = UiLayout::EscapePresses(
        UiLayout::Button(panel->transform(), "Cancel", "CANCEL", {0.5f, 0.2f}, {90, 0}, {160, 48}));
    controls.dialog = dialog;
    return panel;
}

// The run's purchase controller with its grant step and post-purchase screens.
void BuildPersistent() {
    GameObject* root = GameObject::Create("Store");
    auto* plugin = root->AddComponent<IAPPlugin>();
    auto* results = root->AddComponent<InAppResults>();
    // The plugin's success event is what leads to the grant. Both ends live on the same object, so
    // the listener lasts as long as the event.
    plugin->OnSuccessfulPurchase.AddListener(results, &InAppResults::onSuccess);
    auto* after = root->AddComponent<UIAfterPurchase>();

    // A child of the store's root, so the dialog and the screens after a purchase live exactly as
    // long as the plugin that needs them.
    ui::Canvas* canvas = UiLayout::ScreenCanvas("StoreScreens", root->transform());
    canvas->sortingOrder = 50;  // over the scenes' screens, under the loading screen
    // BuildDialog reports the dialog through a StoreControls, which is dropped here. Build looks
    // the dialog up in the scene instead, which also works on visits where this function does not
    // run.
    StoreControls unused;
    BuildDialog(canvas->transform(), unused);
    // Notice needs a button reference to fill. The four calls share this one, and nothing here
    // reads it afterwards.
    ui::Button* ok = nullptr;
    after->CoinsPurchasedScreen =
        UiLayout::Modal(UiLayout::Notice(canvas->transform(), "CoinsPurchased", "COINS ADDED", ok));
    after->CoinsText =
        UiLayout::Label(after->CoinsPurchasedScreen->transform(), "Coins", "", {0.5f, 0.45f}, {0, 0}, {300, 32});
    after->AdsRemoveScreen = UiLayout::Modal(UiLayout::Notice(canvas->transform(), "AdsRemoved", "ADS REMOVED", ok));
    // The amounts in these captions are fixed text. They do not follow the sums that are really
    // granted, so a change to a reward has to be made here and in the VIP pages' texts as well.
    after->VIPPurchasedScreen = UiLayout::Modal(
        UiLayout::Notice(canvas->transform(), "VipPurchased", "WELCOME, VIP DRIVER: 5,000 COINS AND EVERY E CAR", ok));
    after->VIPDailyReward =
        UiLayout::Modal(UiLayout::Notice(canvas->transform(), "VipDailyReward", "VIP BONUS: 2,000 COINS", ok));
}

// Needs `controls.openStore` to be set already, as its last step hooks that button to the panel.
void BuildStorePanel(StoreManager& store, StoreControls& controls) {
    // Its own canvas, over the main menu and its frame (the player's name and PROFILE), under the
    // purchase sheet; opaque, so the menu's writing does not show through.
    ui::Canvas* canvas = UiLayout::ScreenCanvas("StoreCanvas");
    canvas->sortingOrder = kStorePanelOrder;
    GameObject* panel = UiLayout::Modal(UiLayout::Dialog(canvas->transform(), "StorePanel", {820, 520}));
    Transform* t = panel->transform();
    UiLayout::Label(t, "Title", "STORE", {0.5f, 0.92f}, {0, 0}, {300, 40});
    auto* products = panel->AddComponent<StoreController>();
    // Each pack says what it costs before it is pressed, as the store's own page would.
    const iap::ProductCatalog catalog = iap::ProductCatalog::LoadDefault();
    for (int i = 0; i < 4; ++i) {
        const iap::ProductDefinition* product = catalog.Find(kCoinPacks[i]);
        // A pack the catalog does not list still gets its button, with the label alone; otherwise
        // the price goes on a second line.
        const std::string label = std::string(kCoinPackLabels[i]) + (product ? "\n" + product->price : "");
        ui::Button* pack =
            UiLayout::Button(t, "Pack" + std::to_string(i), label, {0.5f, 0.75f}, {-300.0f + 200.0f * i, 0}, {180, 56});
        // No click listener is added here: the product's id and its button go to StoreController
        // as a pair.
        products->ProductsList.push_back({kCoinPacks[i], pack});
        controls.coinPacks[i] = pack;
    }
    ui::Button* noAds = UiLayout::Button(t, "RemoveAds", "REMOVE ADS", {0.5f, 0.5f}, {-110, 0}, {200, 56});
    noAds->onClick.AddListener(&store, &StoreManager::removeAds);
    ui::Button* vip = UiLayout::Button(t, "VipPass", "VIP PASS", {0.5f, 0.5f}, {110, 0}, {200, 56});
    vip->onClick.AddListener(&store, &StoreManager::vipPass);
    ui::Button* restore = UiLayout::Button(t, "Restore", "RESTORE PURCHASES", {0.5f, 0.25f}, {-140, 0}, {240, 48});
    restore->onClick.AddListener([] {
        // The plugin is looked up at the press and not captured, so the button uses whichever
        // instance exists then and does nothing when there is none.
        if (IAPPlugin::instance) IAPPlugin::instance->RestorePurchases();
    });
    ui::Button* close =
        UiLayout::EscapePresses(UiLayout::Button(t, "Close", "CLOSE", {0.5f, 0.25f}, {140, 0}, {160, 48}));
    Toggles(close, panel, false);
    controls.removeAds = noAds;
    controls.vipPass = vip;
    controls.restore = restore;
    controls.closeStore = close;
    Toggles(controls.openStore.get(), panel, true);
}

// Three pages: what the pass is, the offer (skipped for owners), what it gives.
void BuildVipPages(Transform* canvas, StoreManager& store, StoreControls& controls) {
    GameObject* panel = UiLayout::Modal(UiLayout::Dialog(canvas, "VipPassPages", {820, 520}));
    auto* pages = panel->AddComponent<VIPPass>();
    const char* texts[3] = {"THE VIP DRIVER PASS", "5,000 COINS, NO ADS AND EVERY E CAR FOR 30 DAYS",
                            "VIP DRIVERS GET 2,000 COINS AT EVERY VISIT"};
    // The pages' lists grow together, so one index means the same page in `screens`, `Hyphens` and
    // `AnimatedScreens`. The first page and its hyphen start visible, the others hidden.
    for (int i = 0; i < 3; ++i) {
        GameObject* page =
            UiLayout::Panel(panel->transform(), "Page" + std::to_string(i), {0.5f, 0.6f}, {0, 0}, {760, 300}, i == 0);
        UiLayout::Label(page->transform(), "Text", texts[i], {0.5f, 0.6f}, {0, 0}, {700, 40});
        GameObject* shine = UiLayout::Panel(page->transform(), "Shine", {0.5f, 0.2f}, {0, 0}, {200, 8}, false);
        // The hyphens hang on the panel and not on their page, so hiding a page does not take its
        // marker with it. They stand at -60, 0 and 60.
        ui::Image* hyphen = ui::Widgets::MakeImage(panel->transform(), "Hyphen" + std::to_string(i));
        UiLayout::Place(hyphen, {0.5f, 0.2f}, {-60.0f + 60.0f * i, 0}, {40, 8});
        hyphen->gameObject()->SetActive(i == 0);
        pages->screens.push_back(page);
        pages->Hyphens.push_back(hyphen->gameObject());
        pages->AnimatedScreens.push_back(shine);
        // The same object is listed as animated and as one to switch off on a reset, in keeping
        // with its hidden state at the start.
        pages->ObjectsToDisableOnReset.push_back(shine);
    }
    // A child of the second page, so it shows and hides with the offer. The loop above must have
    // filled `screens` before this line.
    ui::Button* get =
        UiLayout::Button(pages->screens[1]->transform(), "GetVip", "GET VIP", {0.5f, 0.2f}, {0, 0}, {200, 56});
    get->onClick.AddListener(&store, &StoreManager::vipPass);
    ui::Button* next = UiLayout::Button(panel->transform(), "Next", "NEXT", {0.5f, 0.08f}, {-100, 0}, {160, 48});
    next->onClick.AddListener(pages, &VIPPass::SwitchScreen);
    next->onClick.AddListener(pages, &VIPPass::GetCurent);
    ui::Button* close = UiLayout::EscapePresses(
        UiLayout::Button(panel->transform(), "Close", "CLOSE", {0.5f, 0.08f}, {100, 0}, {160, 48}));
    Toggles(close, panel, false);
    Toggles(controls.openVip.get(), panel, true);
    controls.vipGet = get;
    controls.vipNext = next;
    controls.closeVip = close;
}

// The flags' effect on this visit's buttons; entries of earlier visits whose objects are gone
// are dropped first.
void KeepInLine(UIAfterPurchase& after, const StoreControls& controls, GameObject* vipBadge) {
    // An entry counts as gone when every object in both of its lists is dead; a single live one
    // keeps it. An empty list passes the test, which is why the no-ads entry, with nothing to
    // enable, is judged by its buttons alone.
    auto gone = [](const UIAfterPurchase::ObjectControl& c) {
        auto dead = [](const Ref<GameObject>& o) { return !o; };
        return std::all_of(c.ObjectsToDisable.begin(), c.ObjectsToDisable.end(), dead) &&
               std::all_of(c.ObjectsToEnable.begin(), c.ObjectsToEnable.end(), dead);
    };
    // UIAfterPurchase outlives the visit while the buttons do not. Without this step the list
    // would grow by two entries each time; with it, a second visit drops the two dead ones and
    // adds two new.
    std::erase_if(after.objectControls, gone);
    UIAfterPurchase::ObjectControl noAds;
    noAds.PrefsKey = SavedKeys::AdsRemovedByPurchase.Key();
    // Both buttons that sell the removal of ads are listed, the menu's and the store panel's, so
    // neither keeps offering what is already owned. They are dereferenced here, so the panel has
    // to be built first.
    noAds.ObjectsToDisable = {controls.menuNoAds->gameObject(), controls.removeAds->gameObject()};
    UIAfterPurchase::ObjectControl vip;
    vip.PrefsKey = TavriPlugins::PrefKeysManager::VIP_KEY;
    vip.ObjectsToDisable = {controls.vipGet->gameObject(), controls.vipPass->gameObject()};
    vip.ObjectsToEnable = {vipBadge};
    after.objectControls.push_back(std::move(noAds));
    after.objectControls.push_back(std::move(vip));
}

}  // namespace

StoreControls StoreBuilder::Build(Transform* canvas, GameObject* mainMenu) {
    // Guards against a second plugin, which would bring a second grant step and a second set of
    // screens.
    if (!IAPPlugin::instance) BuildPersistent();
    StoreControls controls;
    // Made for this visit, unlike the plugin. The buttons built below bind their listeners to it,
    // so it has to exist before them.
    auto* store = GameObject::Create("StoreManager")->AddComponent<StoreManager>();
    Transform* menu = mainMenu->transform();
    // A column at the right edge, over the house-ad banner that keeps to the same edge.
    controls.openStore = UiLayout::Button(menu, "StoreButton", "STORE", {1.0f, 0.9f}, {-128, 0}, {160, 48});
    controls.openVip = UiLayout::Button(menu, "VipButton", "VIP", {1.0f, 0.8f}, {-128, 0}, {160, 48});
    controls.menuNoAds = UiLayout::Button(menu, "NoAdsButton", "NO ADS", {1.0f, 0.7f}, {-128, 0}, {160, 48});
    controls.menuNoAds->onClick.AddListener(store, &StoreManager::removeAds);
    // Under the player's name and PROFILE, clear of the avatar beside them.
    ui::Text* badge = UiLayout::Label(menu, "VipBadge", "VIP DRIVER", {0.0f, 1.0f}, {200, -170}, {200, 32});
    // Starts hidden; the VIP entry made in KeepInLine lists it as the object to enable.
    badge->gameObject()->SetActive(false);
    BuildStorePanel(*store, controls);
    BuildVipPages(canvas, *store, controls);

    if (UIAfterPurchase* after = engine::FindObjectOfType<UIAfterPurchase>(true)) {
        KeepInLine(*after, controls, badge->gameObject());
        // Runs after the new entries are in, so that purchases from earlier visits already show on
        // the buttons just built instead of waiting for the next one.
        after->Refresh();
        controls.afterPurchase = after;
    }
    controls.dialog = engine::FindObjectOfType<iap::ConfirmationDialog>(true);
    return controls;
}

}  // namespace scenes
