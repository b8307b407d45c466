// Purchases end to end over the simulated store: grants and their events, each transaction
// granted once, refused records, restore, and the subscription's answer at start-up.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <limits>

#include <sqlite3.h>

#include "platform/app/Config.h"
#include "platform/engine/Application.h"
#include "platform/iap/ProductCatalog.h"
#include "platform/iap/StoreCheckout.h"
#include "platform/prefs/SqliteStorage.h"
#include "purchases/PurchaseLedger.h"
#include "purchases/PurchasesFixture.h"

namespace {

// Drives purchases through the fixture and judges them from the saved state, the log and the store
// account's pending list. A purchase either goes through Buy, which answers the dialog and then
// settles, or is written straight into the account so that the game meets it as a delivery. A
// record that leaves the pending list has been confirmed by the game; one that stays is delivered
// again at the next start. Counts records the result events raised while it is in scope, so its
// place in a test decides which purchases it sees.
struct Counts {
    std::vector<int> coins;
    int removeAds = 0;
    int vip = 0;
    std::vector<engine::Signal<>::SubscriptionId> ids;
    // Held apart from ids because it belongs to a Signal<int>, while ids holds subscriptions to
    // events that carry no value.
    engine::Signal<int>::SubscriptionId coinsId = 0;
    Counts() {
        // The handlers capture this, so a Counts must stay where it was built; a copy would count
        // nothing and would unsubscribe the same ids again.
        coinsId = InAppResults::OnCoinsPurchased.Subscribe([this](int amount) { coins.push_back(amount); });
        // The order of these two pushes matters: the destructor takes ids[0] for ad removal and
        // ids[1] for VIP.
        ids.push_back(InAppResults::OnRemoveAdsPurchased.Subscribe([this] { ++removeAds; }));
        ids.push_back(InAppResults::OnVipPurchased.Subscribe([this] { ++vip; }));
    }
    // The events are static and outlive this object, so a subscription left behind would call into
    // a dead Counts at the next purchase.
    ~Counts() {
        InAppResults::OnCoinsPurchased.Unsubscribe(coinsId);
        InAppResults::OnRemoveAdsPurchased.Unsubscribe(ids[0]);
        InAppResults::OnVipPurchased.Unsubscribe(ids[1]);
    }
};

// The catalogue is static so that it outlives the reference returned. The result of Find is
// dereferenced unchecked, so id must be one that the default catalogue holds.
const iap::ProductDefinition& Definition(const std::string& id) {
    static const iap::ProductCatalog catalog = iap::ProductCatalog::LoadDefault();
    return *catalog.Find(id);
}

class IAPPluginTest : public PurchasesTest {};

// All six products are bought in one run, so the balance builds up from case to case and each case
// is judged by the difference it makes.
TEST_F(IAPPluginTest, EachProductGrantsItsStoredStateAndRaisesItsEvent) {
    struct Case {
        const char* id;
        int coins;
        int removeAds;
        int vip;
    };
    const Case cases[] = {
        {InAppResults::kCoinsPackStarter, 10000, 0, 0},
        {InAppResults::kCoinsPackAmateur, 50000, 0, 0},
        {InAppResults::kCoinsPackPro, 100000, 0, 0},
        {InAppResults::kCoinsPackExclusive, 150000, 0, 0},
        {InAppResults::kRemoveAds, 0, 1, 0},
        {InAppResults::kVipDriver, 5000, 0, 1},
    };
    StartGame();
    for (const Case& c : cases) {
        // A new Counts for each case starts from zero, so an event raised by an earlier product
        // cannot satisfy this one.
        Counts counts;
        const int before = Coins();
        Buy(c.id);
        EXPECT_EQ(Coins() - before, c.coins) << c.id;
        EXPECT_EQ(counts.removeAds, c.removeAds) << c.id;
        EXPECT_EQ(counts.vip, c.vip) << c.id;
        // A plain coin pack must raise exactly one coins event, carrying its own amount. The pass
        // also adds 5000 coins, but whether that raises the event is left open here.
        if (c.removeAds + c.vip == 0) {
            EXPECT_EQ(counts.coins, std::vector<int>{c.coins}) << c.id;
        }
    }
    EXPECT_EQ(Stored("AdRemoved"), "true");
    EXPECT_EQ(Stored("AdRemovedWithIAP"), "true");
    EXPECT_EQ(Stored("vip_driver"), "true");
    EXPECT_TRUE(Account()->Pending().empty());  // every grant was confirmed to the store
    EXPECT_TRUE(log.Contains("Banner removal requested"));
}

// The balance starts at 2147478647, so a pack of 10000 would pass the limit by 5000; a plain int
// addition would overflow there. The second pack starts from the limit itself and must change
// nothing.
TEST_F(IAPPluginTest, ACoinPackNearTheLimitFillsTheBalanceToItAndNeverPastIt) {
    constexpr int kMax = std::numeric_limits<int>::max();
    // Stored before StartGame, so the run begins with this balance already in its saves.
    storage->SetInt("Coins", kMax - 5000);
    StartGame();
    Buy(InAppResults::kCoinsPackStarter);
    EXPECT_EQ(Coins(), kMax);
    Buy(InAppResults::kCoinsPackExclusive);
    EXPECT_EQ(Coins(), kMax);
    // The log is not cleared between the purchases, so this count covers both: two packs meet the
    // limit and the message appears once.
    EXPECT_EQ(log.Count("\"Coins\" is held at 2147483647, the limit of a saved whole number; what is added beyond it "
                        "is not kept"),
              1);
}

TEST_F(IAPPluginTest, RepeatedCoinPackGrantsEveryTimeButCancelledAndOwnedOnesGrantNothing) {
    StartGame();
    // Subscribed for the whole test, so the later checks also show that the cancelled and the
    // repeated purchase raised no further event.
    Counts counts;
    Buy(InAppResults::kCoinsPackPro);
    Buy(InAppResults::kCoinsPackPro);
    EXPECT_EQ(Coins(), 200000);
    EXPECT_EQ(counts.coins, (std::vector<int>{100000, 100000}));

    // With accept false, Buy presses Cancel on the dialog, so the failure comes from the player's
    // answer and the balance stays at two packs of 100000.
    Buy(InAppResults::kCoinsPackExclusive, false);
    EXPECT_EQ(Coins(), 200000);
    EXPECT_TRUE(log.Contains("PurchaseFailureReason: UserCancelled"));

    Buy(InAppResults::kRemoveAds);
    Buy(InAppResults::kRemoveAds);  // a non-consumable is bought once
    EXPECT_EQ(counts.removeAds, 1);
    EXPECT_TRUE(log.Contains("PurchaseFailureReason: DuplicateTransaction"));
}

// Four records wait before the first start: one genuine and three that must be refused, each for a
// mismatch of its own. The second start then checks that refused records come back and that a
// granted one does not pay again.
TEST_F(IAPPluginTest, ForgedTamperedAndReplayedRecordsAreRefusedWithNothingGranted) {
    auto account = Account();
    iap::Receipt forged;
    forged.productId = InAppResults::kCoinsPackPro;
    forged.transactionId = "Tforged";
    // A newly generated signer gives a well-formed signature under a key other than the store's,
    // so only the signature check can tell this receipt from a real one.
    iap::ReceiptSigner::Generate().Sign(forged);
    account->AddPending(forged.productId, forged.transactionId, forged.Encode());

    // Bought straight into the account before any game runs, so it waits as a pending record and
    // its receipt can be reused for the altered ones below.
    auto genuine =
        iap::StoreCheckout::Buy(*account, iap::ReceiptSigner::Development(),
                                Definition(InAppResults::kCoinsPackStarter), std::chrono::system_clock::now());
    iap::Receipt tampered = *genuine.receipt;
    tampered.transactionId = "Ttampered";  // a new transaction id under the old signature
    // Copied from the starter pack's receipt, so it differs from what it is filed under in the
    // product as well as in the signed transaction id.
    account->AddPending(InAppResults::kCoinsPackExclusive, tampered.transactionId, tampered.Encode());
    // A genuine receipt of one product presented as another.
    account->AddPending(InAppResults::kCoinsPackExclusive, "Tswapped", genuine.receipt->Encode());

    StartGame();
    EXPECT_EQ(Coins(), 10000);  // the genuine one alone
    EXPECT_TRUE(
        log.Contains("ProcessPurchase: REFUSED. Product: 'com.brimvale.coinspackpro': its receipt is not "
                     "signed by the store; nothing is granted"));
    EXPECT_TRUE(log.Contains("'com.brimvale.coinspackexclusive': its receipt is for com.brimvale.coinspackstarter"));
    // Four records were pending and the genuine one was confirmed, which leaves the three refused.
    EXPECT_EQ(Account()->Pending().size(), 3u);  // refused, so never confirmed

    // The genuine record delivered once more, as a replay would.
    Account()->AddPending(InAppResults::kCoinsPackStarter, genuine.receipt->transactionId, genuine.receipt->Encode());
    // Cleared so that the checks below see the second start alone; the refusal text would
    // otherwise be found from the first.
    log.Clear();
    Restart();
    EXPECT_EQ(Coins(), 10000);
    EXPECT_TRUE(log.Contains("ProcessPurchase: ALREADY GRANTED. Product: 'com.brimvale.coinspackstarter'"));
    // The count of one shows that a refused record is examined once per start, not over and over
    // within a run.
    EXPECT_EQ(log.Count("ProcessPurchase: REFUSED. Product: 'com.brimvale.coinspackpro': its receipt is not signed by "
                        "the store; nothing is granted, and the store keeps it to be examined again at the next start"),
              1);
    // The replayed record made four again. It is granted nothing but is still confirmed, so the
    // list returns to three.
    EXPECT_EQ(Account()->Pending().size(), 3u);
}

// A refusal caused by configuration must not lose the player's purchase: the record stays pending
// and the same one is granted once the right key is back.
TEST_F(IAPPluginTest, APurchaseRefusedForABadPublicKeyWaitsWithTheStoreUntilTheKeyIsMended) {
    struct Case {
        const char* name;
        std::string key;
        const char* atStart;  // what the start says about the key, "" for nothing
    };
    // The first value cannot be read as a key, which the start itself reports. The second is a
    // valid key that matches no receipt here, so the fault shows only when a purchase is refused.
    const Case cases[] = {
        {"not a key", "not-a-key", "purchases cannot be checked: store.public_key is not an Ed25519 public key"},
        {"another store's key", iap::ReceiptSigner::Generate().PublicKeyBase64(), ""},
    };
    // Config values are shared by the whole program, so the shipped key is kept to be put back at
    // the end of each case.
    const std::string shipped = app::Config::Get("store.public_key");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case ends with 100000 coins; without this reset the second could not expect 0
        // and then 100000 again.
        storage->SetInt("Coins", 0);
        iap::StoreCheckout::Buy(*Account(), iap::ReceiptSigner::Development(), Definition(InAppResults::kCoinsPackPro),
                                std::chrono::system_clock::now());
        app::Config::Set("store.public_key", c.key);
        log.Clear();
        // The first case has no game to end, and Restart destroys the current one, so it may be
        // called only from the second case on.
        game ? Restart() : StartGame();
        EXPECT_EQ(Coins(), 0);
        EXPECT_TRUE(log.Contains("ProcessPurchase: REFUSED. Product: 'com.brimvale.coinspackpro'"));
        // Compares two truths, so it demands the message in the first case and its absence in the
        // second.
        EXPECT_EQ(log.Contains("purchases cannot be checked: store.public_key"), *c.atStart != '\0');
        if (*c.atStart) {
            EXPECT_TRUE(log.Contains(c.atStart));
        }
        EXPECT_EQ(Account()->Pending().size(), 1u);

        app::Config::Set("store.public_key", shipped);
        // No new purchase is made between the two starts, so the 100000 coins can only come from
        // the record that was refused before.
        Restart();
        EXPECT_EQ(Coins(), 100000);
        EXPECT_TRUE(Account()->Pending().empty());
    }
}

TEST_F(IAPPluginTest, PurchaseDeliveredAgainAfterCrashBetweenGrantAndConfirmationIsGrantedOnce) {
    // The grant was committed, then the game died before the store heard "complete".
    auto bought =
        iap::StoreCheckout::Buy(*Account(), iap::ReceiptSigner::Development(),
                                Definition(InAppResults::kCoinsPackAmateur), std::chrono::system_clock::now());
    // Stands for a balance that already includes this pack's 50000, for example 1000 + 50000. A
    // second grant would make it 101000 before the new purchase below.
    storage->SetInt("Coins", 51000);
    // The mark is keyed by the transaction id, not by the product, which is why a later purchase
    // of the same pack is not taken for a repeat.
    storage->SetString(PurchaseLedger::GrantKey(bought.receipt->transactionId), "true");

    StartGame();
    EXPECT_EQ(Coins(), 51000);
    // A delivery that was already granted still has to be confirmed, or the store would bring it
    // back at each start.
    EXPECT_TRUE(Account()->Pending().empty());
    Buy(InAppResults::kCoinsPackAmateur);  // a new purchase of the same pack still grants
    EXPECT_EQ(Coins(), 101000);
}

// Another game on the same saves, granting the same delivered purchase its own way: look for
// the mark, add the coins and set the mark, in one transaction of its own connection.
class OtherGame {
public:
    // The short busy timeout makes Grant give up after about 50 ms when the other connection holds
    // the lock, rather than hang the test.
    explicit OtherGame(const std::filesystem::path& saves) {
        sqlite3_open(saves.c_str(), &db_);
        sqlite3_busy_timeout(db_, 50);
    }
    ~OtherGame() { sqlite3_close(db_); }
    // False when it could not take the saves' write lock in time.
    bool Grant(const std::string& transactionId, int coins) {
        // BEGIN IMMEDIATE takes the write lock before the mark is looked for. With a plain BEGIN
        // both games could look, find no mark, and each add the coins.
        if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
        const std::string mark = PurchaseLedger::GrantKey(transactionId);
        if (Count("SELECT count(*) FROM prefs WHERE key = '" + mark + "'") == 0)
            sqlite3_exec(db_,
                         ("INSERT INTO prefs VALUES ('" + mark +
                          "', 'true');"
                          "INSERT INTO prefs VALUES ('Coins', " +
                          std::to_string(coins) +
                          ") ON CONFLICT(key) "
                          "DO UPDATE SET value = value + " +
                          std::to_string(coins))
                             .c_str(),
                         nullptr, nullptr, nullptr);
        // True means the transaction went through, not that coins were added: when the mark was
        // already there, an empty transaction commits and this still returns true.
        return sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    }

private:
    int Count(const std::string& sql) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr);
        // A failed read gives -1, which is not 0, so Grant adds nothing when it cannot tell
        // whether the mark exists.
        const int n = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
        // sqlite3_close refuses to close a connection that still has an unfinalised statement.
        sqlite3_finalize(s);
        return n;
    }
    sqlite3* db_ = nullptr;
};

TEST_F(IAPPluginTest, APurchaseGrantedByAnotherGameWhileOursGrantsItIsNotGrantedAgain) {
    const std::filesystem::path file = dir.path() / "prefs.sqlite3";
    // A database file rather than the fixture's memory storage, because the second game needs to
    // open the same saves through a connection of its own.
    auto saves = std::make_shared<prefs::SqliteStorage>(file, std::chrono::milliseconds(50));
    // From here the game saves to the file, so the fixture's Coins and Stored, which read storage,
    // would not see this purchase.
    prefs::PlayerPrefs::Install(saves);
    StartGame();
    // The other game takes the same record up just as ours looks it over.
    OtherGame other(file);
    std::string transaction;
    bool otherGotIn = false;
    auto* results = game->GetComponent<InAppResults>();
    // The listeners are taken off and added again so that the other game's attempt comes before
    // onSuccess, at the moment the record is about to be granted.
    plugin->OnSuccessfulPurchase.RemoveAllListeners();
    plugin->OnSuccessfulPurchase.AddListener([&](const iap::Product& purchased) {
        transaction = purchased.transactionID;
        // This runs on the game's own thread, so our transaction cannot finish while Grant waits;
        // the wait ends at the timeout and yields false.
        otherGotIn = other.Grant(transaction, 10000);
    });
    plugin->OnSuccessfulPurchase.AddListener(results, &InAppResults::onSuccess);
    Buy(InAppResults::kCoinsPackStarter);
    // Without this check the next one could pass merely because the listener never ran and
    // otherGotIn kept its first value.
    ASSERT_FALSE(transaction.empty());
    EXPECT_FALSE(otherGotIn);                      // ours holds the saves from its look to its commit
    ASSERT_TRUE(other.Grant(transaction, 10000));  // and the other, trying again, finds the mark
    // Read through a new connection, so this is what was committed to the file: one grant of
    // 10000, where two would show 20000.
    EXPECT_EQ(prefs::SqliteStorage(file).GetInt("Coins"), 10000);
    // Puts the fixture's storage back, since the database lies in this test's temporary directory.
    prefs::PlayerPrefs::Install(storage);
}

TEST_F(IAPPluginTest, GrantThatCannotBeSavedStaysWithTheStoreUntilTheNextStart) {
    StartGame();
    // Set after StartGame and directly before the purchase, so that the batch which fails is the
    // grant's and not one written at start-up.
    storage->FailNextBatch();
    Buy(InAppResults::kCoinsPackStarter);
    // The coins and the grant mark must fail together: a mark saved without its coins would make
    // the next start skip the purchase for good.
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(log.Contains("could not be saved; the store delivers the purchase again at the next start"));
    EXPECT_EQ(Account()->Pending().size(), 1u);

    Restart();
    EXPECT_EQ(Coins(), 10000);
    EXPECT_TRUE(Account()->Pending().empty());
}

TEST_F(IAPPluginTest, BuyingBeforeInitialisationStartsNothing) {
    // Built by hand because StartGame ends in Settle, which gives the store time to answer.
    game = Make("Store");
    plugin = game->AddComponent<IAPPlugin>();
    // The clock is not moved here, unlike in Settle, so the store's reply is still to come.
    RunFrames(1);  // started, the store not yet answering
    plugin->BuyProductID(InAppResults::kCoinsPackStarter);
    EXPECT_TRUE(log.Contains("BuyProductID FAIL. Not initialized."));
    plugin->RestorePurchases();
    EXPECT_TRUE(log.Contains("RestorePurchases FAIL. Not initialized."));
    // The entry "<None>" at the front and six more, as many as the products in the first test's
    // table.
    EXPECT_EQ(plugin->m_ValidIDs.size(), 7u);
    EXPECT_EQ(plugin->m_ValidIDs.front(), "<None>");
}

TEST_F(IAPPluginTest, SecondControllerDestroysItselfAndTheFirstKeepsItsHandles) {
    StartGame();
    ASSERT_TRUE(plugin->IsInitialized());
    engine::GameObject* copy = Make("Store (later scene)");
    copy->AddComponent<IAPPlugin>();
    // Gives the second controller frames in which to start and remove itself before the first is
    // checked.
    RunFrames(2);
    EXPECT_EQ(IAPPlugin::instance.get(), plugin);
    EXPECT_TRUE(plugin->IsInitialized());
    // Buy goes through the fixture's plugin pointer, which is the first controller, so the
    // purchase shows that its link to the store still works.
    Buy(InAppResults::kCoinsPackStarter);
    EXPECT_EQ(Coins(), 10000);
}

TEST_F(IAPPluginTest, RestoreIsAnAppleAndMacServiceAndDeliversOwnedPurchasesOnce) {
    StartGame();
    Buy(InAppResults::kRemoveAds);
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    plugin->RestorePurchases();
    EXPECT_TRUE(log.Contains("RestorePurchases FAIL. Not supported on this platform. Current = Android"));

    for (auto platform : {engine::RuntimePlatform::IPhonePlayer, engine::RuntimePlatform::OSXPlayer}) {
        // Cleared for each platform, so that the second pass cannot be satisfied by the first
        // one's messages.
        log.Clear();
        engine::Application::SetPlatform(platform);
        plugin->RestorePurchases();
        Settle();
        EXPECT_TRUE(log.Contains("RestorePurchases started ..."));
        EXPECT_TRUE(log.Contains("restore failed"));  // the Samsung store is not this one
        EXPECT_TRUE(
            log.Contains("RestorePurchases continuing: True. If no further messages, no purchases available "
                         "to restore."));
        EXPECT_TRUE(log.Contains("ALREADY GRANTED. Product: 'com.brimvale.removeads'"));
    }
    // On a new device (fresh saved state) the same restore grants the ad removal.
    storage = std::make_shared<prefs::MemoryStorage>();
    // The grant marks go with the old storage while the store account still owns the product, so
    // the delivery that was ALREADY GRANTED above is now a first grant.
    prefs::PlayerPrefs::Install(storage);
    // The platform is still OSXPlayer from the last pass of the loop, so the restore is allowed to
    // run.
    plugin->RestorePurchases();
    Settle();
    EXPECT_EQ(Stored("AdRemovedWithIAP"), "true");
    // The platform is shared by the whole program and would otherwise carry over into later tests.
    engine::Application::ResetState();
}

TEST_F(IAPPluginTest, StartUpSetsTheSubscriptionFlagByTheStoresThreeAnswers) {
    using namespace std::chrono;
    struct Case {
        const char* name;
        std::optional<system_clock::duration> expiresIn;  // none: never subscribed
        const char* line;
        std::string flag;
    };
    // The order matters: all cases share one store account, so the one without a subscription must
    // come before the others create it.
    const Case cases[] = {
        {"never subscribed", std::nullopt, "Subscription is null", "kept"},
        {"active", hours(24), "Subscription is not expired", "true"},
        {"ended", -seconds(5), "Subscription is expired", "false"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A value that is neither "true" nor "false", so a flag the start left alone can be told
        // from one it wrote.
        storage->SetString("sub_vipdriver", "kept");
        if (c.expiresIn) {
            auto account = Account();
            // The subscription is bought once, dated 48 hours back; the last case finds it there
            // and only moves its expiry.
            if (!account->Subscription(InAppResults::kVipDriver))
                iap::StoreCheckout::Buy(*account, iap::ReceiptSigner::Development(),
                                        Definition(InAppResults::kVipDriver), system_clock::now() - hours(48));
            iap::StoreCheckout::SetExpiry(*account, iap::ReceiptSigner::Development(), InAppResults::kVipDriver,
                                          system_clock::now() + *c.expiresIn);
        }
        log.Clear();
        game ? Restart() : StartGame();
        EXPECT_TRUE(log.Contains(c.line));
        EXPECT_EQ(Stored("sub_vipdriver"), c.flag);
    }
}

TEST_F(IAPPluginTest, SubscriptionReceiptNotSignedByTheStoreCannotBeJudged) {
    iap::Receipt endless;
    endless.productId = InAppResults::kVipDriver;
    endless.transactionId = "Tedited";
    // Ten years ahead, so if the signature were ignored the pass would count as active and the
    // flag would turn "true".
    endless.expiresMs = iap::StoreCheckout::Millis(std::chrono::system_clock::now() + std::chrono::hours(24 * 3650));
    iap::ReceiptSigner::Generate().Sign(endless);
    Account()->ReplaceSubscription(InAppResults::kVipDriver, endless);
    // Starts at "false", the opposite of what the receipt claims, so believing it would show.
    storage->SetString("sub_vipdriver", "false");
    StartGame();
    EXPECT_TRUE(log.Contains("Subscription is null"));
    EXPECT_EQ(Stored("sub_vipdriver"), "false");
}

}  // namespace

namespace {

TEST_F(IAPPluginTest, PurchaseMadeWithTheToolWhileTheGameRunsIsTakenUpAtOnce) {
    StartGame();
    iap::StoreCheckout::Buy(*Account(), iap::ReceiptSigner::Development(), Definition(InAppResults::kCoinsPackStarter),
                            std::chrono::system_clock::now());
    // Nothing is restarted: the running store has to notice the record that another StoreAccount
    // wrote to the same file.
    Settle();
    EXPECT_EQ(Coins(), 10000);
    EXPECT_TRUE(Account()->Pending().empty());
}

TEST_F(IAPPluginTest, InitialisationFailureIsLoggedWithItsReasonAndPurchasesStayOff) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* line;
    };
    // Each arrange runs after a healthy store has been installed and before StartGame, so it only
    // has to spoil what is there. With no store installed, the fixture still holds its own, which
    // Settle needs for WaitUntilIdle.
    const Case cases[] = {
        {"no store", [] { iap::Store::Install(nullptr); },
         "OnInitializeFailed InitializationFailureReason:PurchasingUnavailable"},
        {"store refusing",
         [this] {
             iap::SimulatedStoreSettings settings;
             settings.accountFile = AccountFile();
             settings.initializationFailure = iap::InitializationFailureReason::AppNotKnown;
             store = std::make_shared<iap::SimulatedStore>(settings, iap::ReceiptSigner::Development(), clock);
             iap::Store::Install(store);
         },
         "OnInitializeFailed InitializationFailureReason:AppNotKnown"},
        {"account of another program", [this] { std::ofstream(AccountFile()) << "not a database"; },
         "OnInitializeFailed InitializationFailureReason:PurchasingUnavailable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        c.arrange();
        StartGame();
        EXPECT_TRUE(log.Contains(c.line));
        EXPECT_FALSE(plugin->IsInitialized());
        plugin->BuyProductID(InAppResults::kCoinsPackStarter);
        EXPECT_TRUE(log.Contains("BuyProductID FAIL. Not initialized."));
        // Taken down by hand because Restart would go on to start another game before the next
        // case has arranged its failure.
        engine::Object::DestroyImmediate(game);
        engine::Object::DestroyImmediate(dialog->gameObject());
        // Removed before StartStore so that the text written by the last case is not opened as an
        // account; removing a file that does not exist is no error.
        std::filesystem::remove(AccountFile());
        StartStore();
    }
}

}  // namespace
