#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "platform/adsdk/AdListener.h"
#include "platform/adsdk/AdNetwork.h"

namespace adsdk {

// The link between one ad object and the network. The network reports into it from any
// thread; it posts every report to the main loop and there hands it to the ad object, unless
// the object has been destroyed by then. It also keeps the network honest towards the game:
// one answer per load, and events only for ads this object was given.
class AdChannel final : public AdListener, public std::enable_shared_from_this<AdChannel> {
public:
    // Main-loop callbacks of the ad object; any may be left empty.
    struct Receiver {
        std::function<void(std::uint64_t requestId, const LoadedAd&)> loaded;
        std::function<void(std::uint64_t requestId, const AdError&)> failedToLoad;
        std::function<void(const std::string& adId)> presented;
        std::function<void(const std::string& adId, const AdError&)> failedToPresent;
        std::function<void(const std::string& adId, const Reward&)> reward;
        std::function<void(const std::string& adId, const AdValue&)> paid;
        std::function<void(const std::string& adId)> dismissed;
    };

    static std::shared_ptr<AdChannel> Create(Receiver receiver);

    // Main loop only. Starts a load on the installed network; returns the load's id.
    std::uint64_t StartLoad(LoadRequest request);
    void Show(const std::string& adId);
    void Release(const std::string& adId);
    // The ad object is going: release its ads, deliver nothing more.
    void Detach();
    bool Attached() const { return attached_; }

    void OnLoaded(std::uint64_t requestId, const LoadedAd& ad) override;
    void OnFailedToLoad(std::uint64_t requestId, const AdError& error) override;
    void OnPresented(const std::string& adId) override;
    void OnFailedToPresent(const std::string& adId, const AdError& error) override;
    void OnUserEarnedReward(const std::string& adId, const Reward& reward) override;
    void OnPaid(const std::string& adId, const AdValue& value) override;
    void OnDismissed(const std::string& adId) override;

private:
    explicit AdChannel(Receiver receiver) : receiver_(std::move(receiver)) {}
    template <class Fn>
    void Post(Fn&& onMainLoop);
    bool Answer(std::uint64_t requestId);
    bool Owns(const std::string& adId) const { return ads_.count(adId) != 0; }

    // Touched on the main loop only.
    Receiver receiver_;
    bool attached_ = true;
    // The network this object's first load went to. Weak: a network holds the listeners of
    // its pending loads, and a network that is gone has no ads left to show or release.
    std::weak_ptr<AdNetwork> network_;
    std::set<std::uint64_t> pendingLoads_;
    std::set<std::string> ads_;
};

}  // namespace adsdk
