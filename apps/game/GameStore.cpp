#include "GameStore.h"

#include <iostream>
#include <string>

#include "platform/adsdk/SteadyNetworkClock.h"
#include "platform/app/NumberSetting.h"
#include "platform/iap/ReceiptSigner.h"
#include "platform/iap/SimulatedStore.h"
#include "platform/iap/StoreAccount.h"

GameStore::GameStore(const std::filesystem::path& dataDir, bool realtime) {
    std::shared_ptr<adsdk::NetworkClock> clock;
    if (realtime) {
        clock = std::make_shared<adsdk::SteadyNetworkClock>();
    } else {
        gameClock_ = std::make_shared<adsdk::ManualNetworkClock>();
        clock = gameClock_;
    }
    iap::SimulatedStoreSettings settings;
    settings.accountFile = dataDir / iap::StoreAccount::kFileName;
    settings.latencySeconds = LatencySeconds();
    try {
        iap::Store::Install(std::make_shared<iap::SimulatedStore>(settings, iap::ReceiptSigner::Development(), clock));
    } catch (const std::exception& e) {
        // The game plays on without purchases, as on a device without a store.
        std::cerr << "brimvale-drive: the store is off: " << e.what() << "\n";
    }
}

// A store that answers after a minute is a store that has failed; one that never answers (a
// latency of 1e308, or none at all) would leave the player waiting with nothing said.
double GameStore::LatencySeconds() { return app::NumberSetting::Read("store.simulated.latency_seconds", 0.0, 60.0); }

GameStore::~GameStore() { iap::Store::Install(nullptr); }

void GameStore::Advance(double seconds) {
    if (gameClock_) gameClock_->Advance(seconds);
}
