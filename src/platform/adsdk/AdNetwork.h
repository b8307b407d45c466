#pragma once
#include <memory>
#include <string>

#include "platform/adsdk/AdListener.h"
#include "platform/adsdk/LoadRequest.h"

namespace adsdk {

// The ad network behind the SDK. One is installed for the whole run; the ad objects talk to
// it and never know which one it is (the simulated network, a test's scripted one, ...).
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    // Answers the load exactly once, with OnLoaded or OnFailedToLoad, on any thread.
    virtual void Load(const LoadRequest& request, std::shared_ptr<AdListener> listener) = 0;
    // Presents a full-screen ad filled earlier; its events go to the listener of its load.
    virtual void Show(const std::string& adId) = 0;
    // The app is done with the ad: nothing more is reported about it.
    virtual void Release(const std::string& adId) = 0;

    // Replaces the network for every load from now on (ads loaded earlier stay with theirs).
    // nullptr goes back to the default on next use.
    static void Install(std::shared_ptr<AdNetwork> network);
    // The installed network; by default a SimulatedAdNetwork configured from
    // assets/content/ad_network.json.
    static std::shared_ptr<AdNetwork> Current();
};

}  // namespace adsdk
