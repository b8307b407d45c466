#pragma once
#include <memory>

#include "platform/adsdk/AdNetwork.h"
#include "platform/adsdk/AdNetworkConfig.h"
#include "platform/adsdk/SimulatedAdNetwork.h"
#include "platform/app/Assets.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/rewardvideo/Advertisement.h"
#include "platform/rewardvideo/SimulatedNetwork.h"
#include "platform/timing/ManualClock.h"
#include "platform/timing/RunClock.h"
#include "scenes/content/AdsContent.h"

namespace test_support {

// The shipped simulated ad networks on the game's time, as the headless game runs them: their
// latency, fill and play time are game seconds on a lockstep clock that follows the frames, so a
// scene test that meets an ad plays it out on the virtual clock, the same way in every run,
// instead of waiting for it in real time. Construct it in a GameTest before the scene loads.
class GameTimeServices {
public:
    GameTimeServices() {
        timing::RunClock::Install(clock_);
        adsdk::AdNetwork::Install(std::make_shared<adsdk::SimulatedAdNetwork>(
            adsdk::AdNetworkConfig::FromFile(app::Assets::Path("content/ad_network.json")), clock_));
        const scenes::AdsContent ads = scenes::AdsContent::Load(scenes::AdsContent::DefaultFile());
        rewardvideo::Advertisement::Install(std::make_shared<rewardvideo::SimulatedNetwork>(ads.video, clock_));
        engine::GameObject* keeper = engine::GameObject::Create("GameTimeServices");
        keeper->AddComponent<Follower>()->clock = clock_;
        engine::Engine::DontDestroyOnLoad(keeper);
    }
    ~GameTimeServices() {
        adsdk::AdNetwork::Install(nullptr);
        rewardvideo::Advertisement::Install(nullptr);
        timing::RunClock::Install(nullptr);
    }
    GameTimeServices(const GameTimeServices&) = delete;
    GameTimeServices& operator=(const GameTimeServices&) = delete;

private:
    // Moves the services' clock to the game's time every frame, as the game loop does.
    class Follower : public engine::Component {
    public:
        std::shared_ptr<timing::ManualClock> clock;
        void Update() override { clock->AdvanceTo(engine::Time::timeAsDouble()); }
    };

    std::shared_ptr<timing::ManualClock> clock_ = std::make_shared<timing::ManualClock>(true);
};

}  // namespace test_support
