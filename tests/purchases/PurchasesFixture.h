#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MainThread.h"
#include "platform/iap/ConfirmationDialog.h"
#include "platform/iap/ReceiptSigner.h"
#include "platform/iap/SimulatedStore.h"
#include "platform/iap/StoreAccount.h"
#include "platform/prefs/TempDir.h"
#include "platform/timing/ManualClock.h"
#include "platform/ui/Text.h"
#include "purchases/IAPPlugin.h"
#include "purchases/InAppResults.h"
#include "purchases/UIAfterPurchase.h"
#include "support/GameTest.h"

// The game's purchase objects over the simulated store, its account in a temporary directory,
// its time on a clock the test moves: a run of the game as far as purchases go.
class PurchasesTest : public GameTest {
protected:
    prefs_test::TempDir dir;
    std::shared_ptr<timing::ManualClock> clock = std::make_shared<timing::ManualClock>();
    std::shared_ptr<iap::SimulatedStore> store;
    engine::LogCapture log;
    engine::GameObject* game = nullptr;
    IAPPlugin* plugin = nullptr;
    UIAfterPurchase* after = nullptr;
    iap::ConfirmationDialog* dialog = nullptr;

    PurchasesTest() { StartStore(); }
    ~PurchasesTest() override {
        // The global reference is dropped before the fixture's own, and the main-thread queue is
        // cleared last so that work left in it does not run in the next test.
        iap::Store::Install(nullptr);
        store.reset();
        engine::MainThread::Clear();
    }

    void StartStore() {
        iap::SimulatedStoreSettings settings;
        settings.accountFile = AccountFile();
        store = std::make_shared<iap::SimulatedStore>(settings, iap::ReceiptSigner::Development(), clock);
        iap::Store::Install(store);
    }

    // The start of a run: the controller initialises and takes up what the store delivers.
    void StartGame() {
        game = Make("Store");
        plugin = game->AddComponent<IAPPlugin>();
        auto* results = game->AddComponent<InAppResults>();
        plugin->OnSuccessfulPurchase.AddListener(results, &InAppResults::onSuccess);
        after = game->AddComponent<UIAfterPurchase>();
        after->CoinsPurchasedScreen = Screen("CoinsPurchased");
        after->AdsRemoveScreen = Screen("AdsRemoved");
        after->VIPPurchasedScreen = Screen("VipPurchased");
        after->VIPDailyReward = Screen("VipDaily");
        after->CoinsText = Make("CoinsText")->AddComponent<ui::Text>();
        dialog = Make("Sheet")->AddComponent<iap::ConfirmationDialog>();
        Settle();
    }

    // A run ends (or crashes) and the next one starts, store and all; whileStopped runs in
    // between, with nothing holding the store's account open.
    void Restart(const std::function<void()>& whileStopped = {}) {
        engine::Object::DestroyImmediate(game);
        engine::Object::DestroyImmediate(dialog->gameObject());
        iap::Store::Install(nullptr);
        store.reset();
        if (whileStopped) whileStopped();
        StartStore();
        StartGame();
    }

    void Settle() {
        for (int i = 0; i < 6; ++i) {
            // Moving the clock makes timed store work due, waiting lets it finish, and the frame
            // lets the game handle the result. Six rounds allow for answers that lead to further
            // requests.
            clock->Advance(1.0);
            store->WaitUntilIdle();
            RunFrames(1);
        }
    }

    void Buy(const std::string& id, bool accept = true) {
        plugin->BuyProductID(id);
        // A purchase refused at once shows no dialog, so there is nothing to press and the helper
        // goes straight on to settling.
        if (dialog->IsShowing()) accept ? dialog->Buy() : dialog->Cancel();
        Settle();
    }

    std::filesystem::path AccountFile() const { return dir.path() / iap::StoreAccount::kFileName; }
    // A new account object is opened on the file at each call, so tests see what has been written
    // there and not a copy held by the running store.
    std::unique_ptr<iap::StoreAccount> Account() const { return std::make_unique<iap::StoreAccount>(AccountFile()); }
    int Coins() const { return storage->GetInt("Coins").value_or(0); }
    std::string Stored(const std::string& key) const { return storage->GetString(key).value_or(""); }

private:
    engine::GameObject* Screen(const std::string& name) {
        engine::GameObject* screen = Make(name);
        // Screens start hidden, so finding one active later shows that the purchase code opened
        // it.
        screen->SetActive(false);
        return screen;
    }
};
