#include "purchases/IAPPlugin.h"

#include <chrono>

#include "core/PrefsStore.h"
#include "core/SavedKeys.h"
#include "platform/app/Config.h"
#include "platform/engine/Application.h"
#include "platform/engine/CalendarClock.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/iap/ConfigurationBuilder.h"
#include "platform/iap/ProductCatalog.h"
#include "platform/iap/Purchasing.h"
#include "platform/iap/Receipt.h"
#include "platform/iap/ReceiptVerifier.h"
#include "platform/iap/SubscriptionManager.h"
#include "platform/prefs/PlayerPrefsTransaction.h"
#include "purchases/PurchaseLedger.h"
#include "purchases/UIAfterPurchase.h"

using engine::Debug;

namespace {

const char* PlatformName(engine::RuntimePlatform platform) {
    switch (platform) {
        case engine::RuntimePlatform::Android: return "Android";
        case engine::RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
        case engine::RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
        case engine::RuntimePlatform::WindowsPlayer: return "WindowsPlayer";
        case engine::RuntimePlatform::OSXPlayer: return "OSXPlayer";
        case engine::RuntimePlatform::LinuxEditor: return "LinuxEditor";
    }
    // The switch has no default, so a compiler can warn about an unlisted platform; such a value
    // ends up here.
    return "Unknown";
}

// The one place that says what time it is for the subscription's expiry: the calendar the game
// goes by. The store keeps its dates in universal time, the calendar in local time, so the
// calendar's lead over the device's own clock is what moves the store's "now".
std::chrono::system_clock::time_point CalendarNow() {
    // Both readings come from the same calendar class, so their difference is a plain lead: a
    // calendar set one day ahead gives 24 hours and moves the store's now by a day, and equal
    // readings leave it unchanged.
    const auto lead = engine::CalendarClock::Now() - engine::CalendarClock::SystemNow();
    return std::chrono::system_clock::now() + std::chrono::duration_cast<std::chrono::system_clock::duration>(lead);
}

}  // namespace

// Hands the service's calls to the component while it lives; the service holds it weakly.
class IAPPlugin::Listener final : public iap::IStoreListener {
public:
    explicit Listener(IAPPlugin* plugin) : plugin_(plugin) {}
    void OnInitialized(std::shared_ptr<iap::IStoreController> c, std::shared_ptr<iap::IExtensionProvider> e) override {
        if (plugin_) plugin_->OnInitialized(std::move(c), std::move(e));
    }
    void OnInitializeFailed(iap::InitializationFailureReason reason) override {
        if (plugin_) plugin_->OnInitializeFailed(reason);
    }
    iap::PurchaseProcessingResult ProcessPurchase(const iap::Product& purchased) override {
        // Nobody to take it up: the store keeps it for the next start.
        return plugin_ ? plugin_->ProcessPurchase(purchased) : iap::PurchaseProcessingResult::Pending;
    }
    void OnPurchaseFailed(const iap::Product& product, iap::PurchaseFailureReason reason) override {
        if (plugin_) plugin_->OnPurchaseFailed(product, reason);
    }

private:
    engine::Ref<IAPPlugin> plugin_;
};

void IAPPlugin::Awake() {
    // A second copy removes its whole object and leaves instance pointing at the first.
    if (instance && instance.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    instance = this;
    engine::Engine::DontDestroyOnLoad(gameObject());
}

void IAPPlugin::Start() {
    // A duplicate must not start the service, even if its Start still runs after Awake asked for
    // its destruction.
    if (instance.get() != this) return;
    // The controller is static, so one that is already there means the service has answered and
    // needs no second start.
    if (!m_StoreController) InitializePurchasing();
}

void IAPPlugin::OnDestroy() {
    // The handles are shared by all instances, so a duplicate on its way out must not clear those
    // the surviving one uses.
    if (instance.get() != this) return;
    // The run's one controller is gone: so are the handles it was given.
    m_StoreController = nullptr;
    m_StoreExtensionProvider = nullptr;
}

void IAPPlugin::InitializePurchasing() {
    Debug::Log("*****Initializing******");
    if (IsInitialized()) return;
    ReportUncheckableReceipts();
    iap::ConfigurationBuilder builder = iap::ConfigurationBuilder::Instance();
    const iap::ProductCatalog catalog = iap::ProductCatalog::LoadDefault();
    if (!catalog.ok()) Debug::LogError(catalog.error() + "; the store has no products");
    m_ValidIDs.clear();
    m_ValidIDs.push_back(kNoProduct);
    for (const auto& product : catalog.allProducts()) {
        m_ValidIDs.push_back(product.id);
        builder.AddProduct(product);
    }
    if (!listener_) listener_ = std::make_shared<Listener>(this);
    iap::Purchasing::Initialize(listener_, builder);
}

// Said once at start rather than only per refused purchase: with this key nothing bought can be
// granted, and the purchases wait with the store until the setting is mended.
void IAPPlugin::ReportUncheckableReceipts() {
    if (iap::ReceiptVerifier::FromBase64(app::Config::Get("store.public_key"))) return;
    Debug::LogError(
        "purchases cannot be checked: store.public_key is not an Ed25519 public key; "
        "every purchase stays with the store, ungranted, until the setting is mended");
}

// OnInitialized sets both handles together and OnDestroy clears both, so this stays false while
// the service has not answered or after it has failed to start.
bool IAPPlugin::IsInitialized() const { return m_StoreController && m_StoreExtensionProvider; }

void IAPPlugin::OnInitialized(std::shared_ptr<iap::IStoreController> controller,
                              std::shared_ptr<iap::IExtensionProvider> extensions) {
    Debug::Log("OnInitialized: PASS");
    m_StoreController = std::move(controller);
    m_StoreExtensionProvider = std::move(extensions);
    // Must follow the two assignments, since the check looks its product up through
    // m_StoreController.
    CheckVipSubscription();
}

// The pass follows the store's subscription both ways, and its bonus is paid only on a run the
// store has said it is in force: an unknown answer (no receipt, a damaged or missing account)
// neither withdraws the pass nor pays for it.
void IAPPlugin::CheckVipSubscription() {
    const iap::Product* product = m_StoreController->products().WithID(kVipProduct);
    if (!product) {
        Debug::Log(std::string("Product not found with id = ") + kVipProduct);
        return;
    }
    const int answer = IsSubscriptionExpired(*product);
    const bool owner = SavedKeys::VipPass.Read();
    UIAfterPurchase* screens = engine::FindObjectOfType<UIAfterPurchase>(true);
    if (answer == 1) {
        Debug::Log("Subscription is not expired");
        PrefsStore::SetBool("sub_vipdriver", true);
        // Only a pass this game granted comes back; a purchase not yet taken up is granted as one.
        const bool granted = PrefsStore::HasKey(PurchaseLedger::GrantKey(product->transactionID));
        const bool inForce = owner || (granted && ChangeVipPass(screens, true));
        if (inForce && screens) screens->PayVipBonus();
    } else if (answer == 0) {
        Debug::Log("Subscription is expired");
        PrefsStore::SetBool("sub_vipdriver", false);
        if (owner) ChangeVipPass(screens, false);
    } else {
        Debug::Log("Subscription is null");
    }
}

// The pass's grants go or come back in one transaction with its flag, so a crash leaves either
// the pass or its change, never half of it. True once the change is saved.
bool IAPPlugin::ChangeVipPass(UIAfterPurchase* screens, bool inForce) {
    const char* change = inForce ? "back in force" : "expired";
    if (!screens || screens->cars().empty()) {
        Debug::Log(std::string("VIP pass ") + change +
                   "; its grants follow once a scene with the cars is open at start-up");
        return false;
    }
    prefs::PlayerPrefsTransaction transaction;
    inForce ? screens->OnVIPRenewed() : screens->OnVIPExpired();
    SavedKeys::VipPass.Write(inForce);
    if (!transaction.Commit()) {
        Debug::LogError(std::string("VIP pass ") + change +
                        ", but the change could not be saved; it is tried again at the next start");
        return false;
    }
    PrefsStore::Save();
    Debug::Log(inForce ? "VIP pass back in force: the class-E cars are unlocked again"
                       : "VIP pass expired: the class-E cars it unlocked are locked again");
    return true;
}

void IAPPlugin::OnInitializeFailed(iap::InitializationFailureReason reason) {
    Debug::Log(std::string("OnInitializeFailed InitializationFailureReason:") + iap::Name(reason));
}

// Only asks the store and grants nothing. The outcome arrives later through ProcessPurchase or
// OnPurchaseFailed; a request turned down here ends in a log line, and the caller is not told.
void IAPPlugin::BuyProductID(const std::string& productId) {
    if (!IsInitialized()) {
        Debug::Log("BuyProductID FAIL. Not initialized.");
        return;
    }
    const iap::Product* product = m_StoreController->products().WithID(productId);
    if (!product || !product->availableToPurchase) {
        Debug::Log("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return;
    }
    Debug::Log("Purchasing product asychronously: '" + product->definition.id + "'");
    m_StoreController->InitiatePurchase(*product);
}

iap::PurchaseProcessingResult IAPPlugin::ProcessPurchase(const iap::Product& purchased) {
    const std::string& id = purchased.definition.id;
    const PurchaseLedger::Check check =
        PurchaseLedger::Examine(purchased, m_StoreController ? &m_StoreController->products() : nullptr);
    if (check.verdict == PurchaseLedger::Verdict::Refused) {
        // Never confirmed: the store keeps the purchase and delivers it again at the next start,
        // so one refused by a fault of ours (a bad setting, a key changed in an update) is
        // granted once that is mended, instead of being paid for and gone.
        if (refusedThisRun_.insert(purchased.transactionID).second)
            Debug::LogError("ProcessPurchase: REFUSED. Product: '" + id + "': " + check.reason +
                            "; nothing is granted, and the store keeps it to be examined again at the next start");
        return iap::PurchaseProcessingResult::Pending;
    }
    const PurchaseLedger::Outcome outcome = PurchaseLedger::GrantOnce(purchased.transactionID, [&] {
        Debug::Log("ProcessPurchase: PASS. Product: '" + id + "'");
        OnSuccessfulPurchase.Invoke(purchased);
    });
    switch (outcome) {
        case PurchaseLedger::Outcome::Granted: break;
        case PurchaseLedger::Outcome::AlreadyGranted:
            Debug::Log("ProcessPurchase: ALREADY GRANTED. Product: '" + id + "', transaction " +
                       purchased.transactionID);
            break;
        case PurchaseLedger::Outcome::NotSaved:
            Debug::LogError("ProcessPurchase: the grant of '" + id +
                            "' could not be saved; the store delivers the purchase again at the next start");
            return iap::PurchaseProcessingResult::Pending;
    }
    return iap::PurchaseProcessingResult::Complete;
}

// There is nothing to undo, because grants are made only in ProcessPurchase; the failure is just
// logged.
void IAPPlugin::OnPurchaseFailed(const iap::Product& product, iap::PurchaseFailureReason reason) {
    Debug::Log("OnPurchaseFailed: FAIL. Product: '" + product.definition.storeSpecificId +
               "', PurchaseFailureReason: " + iap::Name(reason));
}

void IAPPlugin::RestorePurchases() {
    if (!IsInitialized()) {
        Debug::Log("RestorePurchases FAIL. Not initialized.");
        return;
    }
    const engine::RuntimePlatform platform = engine::Application::platform();
    // Only the iOS and macOS players go on to restore; any other platform stops here with its name
    // in the log.
    if (platform != engine::RuntimePlatform::IPhonePlayer && platform != engine::RuntimePlatform::OSXPlayer) {
        Debug::Log(std::string("RestorePurchases FAIL. Not supported on this platform. Current = ") +
                   PlatformName(platform));
        return;
    }
    Debug::Log("RestorePurchases started ...");
    iap::ISamsungAppsExtensions& samsung = m_StoreExtensionProvider->SamsungExtensions();
    iap::IAppleExtensions& apple = m_StoreExtensionProvider->AppleExtensions();
    samsung.RestoreTransactions([](bool ok) { Debug::Log(ok ? "Iap restored" : "restore failed"); });
    apple.RestoreTransactions([](bool ok) {
        Debug::Log(std::string("RestorePurchases continuing: ") + (ok ? "True" : "False") +
                   ". If no further messages, no purchases available to restore.");
    });
}

int IAPPlugin::IsSubscriptionExpired(const iap::Product& product) {
    // A subscription receipt is judged only once it is known to be the store's: an edited
    // account file must not make a pass last for ever.
    const auto receipt = iap::Receipt::Parse(product.receipt);
    const auto verifier = iap::ReceiptVerifier::FromBase64(app::Config::Get("store.public_key"));
    // The answer 2 makes CheckVipSubscription leave the saved flags alone. A missing or malformed
    // store.public_key ends here too when the product has a receipt, since no verifier can be
    // built from it.
    if (product.hasReceipt && (!receipt || !verifier || !verifier->Verify(*receipt))) return 2;
    iap::SubscriptionManager manager(product, product.definition.storeSpecificId);
    // The cast relies on the enum's values matching the 0, 1 and 2 that CheckVipSubscription
    // compares against, so reordering the enum would swap expired and active.
    return static_cast<int>(manager.isExpired(CalendarNow()));
}
