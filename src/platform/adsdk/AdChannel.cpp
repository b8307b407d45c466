/*
 * Carries load, show and release calls from an ad object to its network, and the network's reports
 * back. Each report is posted to the main loop, where it is checked against the pending loads or
 * the owned ads before the receiver's callback runs. A load id leaves the pending set with its
 * first answer; a loaded ad's id then stays in the owned set until Release or Detach. Those sets
 * have no lock, so they may be touched only on the main loop.
 */
#include "platform/adsdk/AdChannel.h"

#include <atomic>

#include "platform/adsdk/MobileAds.h"
#include "platform/engine/Debug.h"
#include "platform/engine/MainThread.h"

namespace adsdk {

namespace {
std::atomic<std::uint64_t> lastRequestId{0};

// The callback is copied before it runs, so an ad object destroyed by its own handler does
// not destroy the function that is running.
template <class Fn, class... Args>
void Call(const Fn& member, Args&&... args) {
    if (!member) return;
    Fn copy = member;
    copy(std::forward<Args>(args)...);
}
}  // namespace

std::shared_ptr<AdChannel> AdChannel::Create(Receiver receiver) {
    return std::shared_ptr<AdChannel>(new AdChannel(std::move(receiver)));
}

std::uint64_t AdChannel::StartLoad(LoadRequest request) {
    request.id = ++lastRequestId;
    request.configuration = MobileAds::GetRequestConfiguration();
    std::shared_ptr<AdNetwork> network = network_.lock();
    if (!network) {
        network = AdNetwork::Current();
        network_ = network;
    }
    // Recorded before the network is called, so the id is already pending however early the answer
    // comes.
    pendingLoads_.insert(request.id);
    network->Load(request, shared_from_this());
    return request.id;
}

void AdChannel::Show(const std::string& adId) {
    if (!Owns(adId)) return;
    if (auto network = network_.lock()) network->Show(adId);
}

void AdChannel::Release(const std::string& adId) {
    // Erasing first makes a second release of the same ad, or one of a foreign ad, do nothing.
    if (!ads_.erase(adId)) return;
    if (auto network = network_.lock()) network->Release(adId);
}

void AdChannel::Detach() {
    if (!attached_) return;
    attached_ = false;
    receiver_ = {};
    pendingLoads_.clear();
    // The ids are moved to a local set so that ads_ is already empty while the network is being
    // called. The clear that follows is needed because a moved-from set has no guaranteed content.
    const auto ads = std::move(ads_);
    ads_.clear();
    if (auto network = network_.lock())
        for (const auto& adId : ads) network->Release(adId);
}

template <class Fn>
void AdChannel::Post(Fn&& onMainLoop) {
    // Runs on the network's thread, so it only captures copies and a weak pointer. Whether the
    // channel still exists and is attached is decided later, on the main loop, because either may
    // change while the report waits.
    engine::MainThread::Post([weak = weak_from_this(), fn = std::forward<Fn>(onMainLoop)]() mutable {
        const std::shared_ptr<AdChannel> self = weak.lock();
        if (self && self->attached_) fn(*self);
    });
}

bool AdChannel::Answer(std::uint64_t requestId) {
    if (pendingLoads_.erase(requestId)) return true;
    engine::Debug::LogWarning("Ad network answered load " + std::to_string(requestId) +
                              " that is not pending; answer ignored");
    return false;
}

void AdChannel::OnLoaded(std::uint64_t requestId, const LoadedAd& ad) {
    Post([requestId, ad](AdChannel& self) {
        if (!self.Answer(requestId)) {
            // No one took this ad, as its load was already answered or never made here, so it is
            // handed back instead of staying with the network.
            if (auto network = self.network_.lock()) network->Release(ad.adId);
            return;
        }
        self.ads_.insert(ad.adId);
        Call(self.receiver_.loaded, requestId, ad);
    });
}

void AdChannel::OnFailedToLoad(std::uint64_t requestId, const AdError& error) {
    Post([requestId, error](AdChannel& self) {
        if (self.Answer(requestId)) Call(self.receiver_.failedToLoad, requestId, error);
    });
}

void AdChannel::OnPresented(const std::string& adId) {
    Post([adId](AdChannel& self) {
        if (self.Owns(adId)) Call(self.receiver_.presented, adId);
    });
}

void AdChannel::OnFailedToPresent(const std::string& adId, const AdError& error) {
    Post([adId, error](AdChannel& self) {
        if (self.Owns(adId)) Call(self.receiver_.failedToPresent, adId, error);
    });
}

void AdChannel::OnUserEarnedReward(const std::string& adId, const Reward& reward) {
    Post([adId, reward](AdChannel& self) {
        if (self.Owns(adId)) Call(self.receiver_.reward, adId, reward);
    });
}

void AdChannel::OnPaid(const std::string& adId, const AdValue& value) {
    Post([adId, value](AdChannel& self) {
        if (self.Owns(adId)) Call(self.receiver_.paid, adId, value);
    });
}

void AdChannel::OnDismissed(const std::string& adId) {
    Post([adId](AdChannel& self) {
        if (self.Owns(adId)) Call(self.receiver_.dismissed, adId);
    });
}

}  // namespace adsdk
