#include "platform/rewardvideo/Advertisement.h"

#include <mutex>

#include "platform/engine/Debug.h"
#include "platform/engine/MainThread.h"
#include "platform/rewardvideo/SimulatedNetwork.h"

namespace rewardvideo {

namespace {

struct Slot {
    std::mutex mutex;
    std::shared_ptr<Network> network;
};

Slot& Installed() {
    // The simulated network's worker posts to the main-thread queue and logs until it is joined
    // when this slot goes at exit; touching both first makes them outlive it.
    engine::MainThread::PendingCount();
    engine::Debug::RemoveSink(0);
    static Slot slot;
    return slot;
}

// Hands each report to the main loop; the game's listener never runs on the network's thread.
class MainLoopListener final : public ShowListener {
public:
    explicit MainLoopListener(std::shared_ptr<ShowListener> target) : target_(std::move(target)) {}

    void OnShowStart(const std::string& placementId) override {
        Post([placementId](ShowListener& l) { l.OnShowStart(placementId); });
    }
    void OnShowClick(const std::string& placementId) override {
        Post([placementId](ShowListener& l) { l.OnShowClick(placementId); });
    }
    void OnShowFailure(const std::string& placementId, ShowError error, const std::string& message) override {
        Post([placementId, error, message](ShowListener& l) { l.OnShowFailure(placementId, error, message); });
    }
    void OnShowComplete(const std::string& placementId, ShowCompletionState state) override {
        Post([placementId, state](ShowListener& l) { l.OnShowComplete(placementId, state); });
    }

private:
    template <class Fn>
    void Post(Fn call) {
        std::shared_ptr<ShowListener> target = target_;
        engine::MainThread::Post([target, call] { call(*target); });
    }
    std::shared_ptr<ShowListener> target_;
};

}  // namespace

void Advertisement::Initialize(const std::string& gameId, bool testMode) { Current()->Initialize(gameId, testMode); }

bool Advertisement::isInitialized() { return Current()->IsInitialized(); }

bool Advertisement::IsReady() { return IsReady(kDefaultPlacement); }

bool Advertisement::IsReady(const std::string& placementId) { return Current()->IsReady(placementId); }

void Advertisement::Show() { Show(kDefaultPlacement, nullptr); }

void Advertisement::Show(const std::string& placementId, std::shared_ptr<ShowListener> listener) {
    Current()->Show(placementId, listener ? std::make_shared<MainLoopListener>(std::move(listener)) : nullptr);
}

void Advertisement::Install(std::shared_ptr<Network> network) {
    std::shared_ptr<Network> previous;
    {
        Slot& slot = Installed();
        std::lock_guard lock(slot.mutex);
        previous = std::move(slot.network);
        slot.network = std::move(network);
    }
    // previous goes here, outside the lock: a simulated network joins its worker on the way out.
}

std::shared_ptr<Network> Advertisement::Current() {
    Slot& slot = Installed();
    std::lock_guard lock(slot.mutex);
    if (!slot.network) slot.network = std::make_shared<SimulatedNetwork>();
    return slot.network;
}

bool Advertisement::HasNetwork() {
    Slot& slot = Installed();
    std::lock_guard lock(slot.mutex);
    return slot.network != nullptr;
}

}  // namespace rewardvideo
