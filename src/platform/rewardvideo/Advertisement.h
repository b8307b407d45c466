#pragma once
#include <memory>
#include <string>

#include "platform/rewardvideo/Network.h"

namespace rewardvideo {

// The rewarded-video network as the game sees it. Every listener call reaches the game on the
// main loop (engine::MainThread), whatever thread the network reports on. Main loop only.
class Advertisement {
public:
    static constexpr const char* kDefaultPlacement = "defaultVideo";

    static void Initialize(const std::string& gameId, bool testMode = false);
    static bool isInitialized();
    // Whether an ad is ready on the default placement (or the one named).
    static bool IsReady();
    static bool IsReady(const std::string& placementId);
    // Shows on the default placement with nobody listening.
    static void Show();
    static void Show(const std::string& placementId, std::shared_ptr<ShowListener> listener);

    // Replaces the network (nullptr: back to the default on next use). The default is a
    // SimulatedNetwork with its built-in behaviour on the steady clock.
    static void Install(std::shared_ptr<Network> network);
    static std::shared_ptr<Network> Current();
    static bool HasNetwork();
};

}  // namespace rewardvideo
