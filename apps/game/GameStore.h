#pragma once
#include <filesystem>
#include <optional>

#include "platform/engine/CalendarClock.h"

// The simulated store of a game run, with its account in the data directory, on the run's clock
// (timing::RunClock): on the virtual clock its latency is game time too, so that a purchase
// takes as long in the game as it would for a player. With a calendar start (a seeded run) its
// own date, stamped on purchases and subscriptions, follows the game calendar.
class GameStore {
public:
    GameStore(const std::filesystem::path& dataDir, std::optional<engine::LocalTime> calendarStart);
    ~GameStore();  // takes the store away again, stopping its worker

    // The store's simulated latency; throws app::SettingError, naming the setting and its range,
    // for one the game cannot run with. Checked at start, before anything is opened.
    static double LatencySeconds();
};
