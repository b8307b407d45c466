#include "platform/adsdk/AdNetwork.h"

#include <mutex>

#include "platform/adsdk/AdNetworkConfig.h"
#include "platform/adsdk/SimulatedAdNetwork.h"
#include "platform/app/Assets.h"
#include "platform/engine/Debug.h"
#include "platform/engine/MainThread.h"

namespace adsdk {

namespace {

struct Slot {
    std::mutex mutex;
    std::shared_ptr<AdNetwork> network;
};

Slot& Installed() {
    // A network's worker thread posts to the main-thread queue and logs until it is joined,
    // which for the installed one happens when this slot is destroyed at exit. Touching both
    // first makes them outlive the slot (statics are destroyed in reverse order of creation).
    engine::MainThread::PendingCount();
    engine::Debug::RemoveSink(0);
    static Slot slot;
    return slot;
}

}  // namespace

void AdNetwork::Install(std::shared_ptr<AdNetwork> network) {
    std::shared_ptr<AdNetwork> previous;
    {
        Slot& slot = Installed();
        std::lock_guard lock(slot.mutex);
        previous = std::move(slot.network);
        slot.network = std::move(network);
    }
    // previous goes here, outside the lock: a simulated network joins its worker on the way out.
}

std::shared_ptr<AdNetwork> AdNetwork::Current() {
    Slot& slot = Installed();
    std::lock_guard lock(slot.mutex);
    if (!slot.network)
        slot.network = std::make_shared<SimulatedAdNetwork>(
            AdNetworkConfig::FromFile(app::Assets::Path("content/ad_network.json")));
    return slot.network;
}

}  // namespace adsdk
