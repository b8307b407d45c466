#pragma once
#include <filesystem>
#include <memory>

#include "platform/adsdk/ManualNetworkClock.h"

// The simulated store of a game run, with its account in the data directory. On the virtual
// clock of the autoplay the store's latency is game time too (Advance each frame), so that a
// purchase takes as long in the game as it would for a player.
class GameStore {
public:
    GameStore(const std::filesystem::path& dataDir, bool realtime);
    ~GameStore();  // takes the store away again, stopping its worker

    void Advance(double seconds);

    // The store's simulated latency; throws app::SettingError, naming the setting and its range,
    // for one the game cannot run with. Checked at start, before anything is opened.
    static double LatencySeconds();

private:
    std::shared_ptr<adsdk::ManualNetworkClock> gameClock_;
};
