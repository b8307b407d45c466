#pragma once
#include <memory>

#include "platform/adsdk/AdNetwork.h"
#include "platform/adsdk/ScriptedAdNetwork.h"
#include "platform/rewardvideo/Advertisement.h"
#include "platform/rewardvideo/ScriptedNetwork.h"

namespace test_support {

// Ad networks that leave every request unanswered, for the life of the object: a scene test about
// the game's own screens then meets no ad, however long its frames take in real time (the
// shipped simulations answer on the real clock in a test, and under an emulator an app-open ad
// arrived in the middle of a test and covered what it pressed).
class AdsThatFillNothing {
public:
    AdsThatFillNothing() {
        adsdk::AdNetwork::Install(std::make_shared<adsdk::ScriptedAdNetwork>());
        rewardvideo::Advertisement::Install(std::make_shared<rewardvideo::ScriptedNetwork>());
    }
    ~AdsThatFillNothing() {
        adsdk::AdNetwork::Install(nullptr);
        rewardvideo::Advertisement::Install(nullptr);
    }
    AdsThatFillNothing(const AdsThatFillNothing&) = delete;
    AdsThatFillNothing& operator=(const AdsThatFillNothing&) = delete;
};

}  // namespace test_support
