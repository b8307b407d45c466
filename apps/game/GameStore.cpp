#include "GameStore.h"

#include <iostream>
#include <string>

#include "platform/app/NumberSetting.h"
#include "platform/iap/ReceiptSigner.h"
#include "platform/iap/SimulatedStore.h"
#include "platform/iap/StoreAccount.h"
#include "platform/timing/RunClock.h"

namespace {

// The store keeps universal time, the calendar local time: the device's offset from universal
// time (whole minutes, so the moment it is read does not show) turns one into the other.
std::chrono::system_clock::time_point AsStoreTime(engine::LocalTime local) {
    const auto offset = std::chrono::round<std::chrono::minutes>(engine::CalendarClock::SystemNow().time_since_epoch() -
                                                                 std::chrono::system_clock::now().time_since_epoch());
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(local.time_since_epoch() - offset));
}

}  // namespace

GameStore::GameStore(const std::filesystem::path& dataDir, std::optional<engine::LocalTime> calendarStart) {
    const std::shared_ptr<timing::Clock> clock = timing::RunClock::Current();
    iap::SimulatedStoreSettings settings;
    settings.accountFile = dataDir / iap::StoreAccount::kFileName;
    settings.latencySeconds = LatencySeconds();
    if (calendarStart) {
        const auto start = AsStoreTime(*calendarStart);
        settings.now = [start, clock] {
            return start + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                               std::chrono::duration<double>(clock->Now()));
        };
    }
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
