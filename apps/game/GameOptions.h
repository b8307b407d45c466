#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/CalendarClock.h"

// What the game was asked to do on its command line.
struct GameOptions {
    double seconds = 60.0;          // game time to run, unless frames is set
    std::optional<long> frames;
    std::string dataDir;            // empty: the default data directory
    bool autoplay = false;
    bool realtime = false;          // steady clock paced at 60 fps instead of the virtual clock
    bool help = false;
    // --date: the game calendar starts there instead of at the real time (autoplay and tests).
    std::optional<engine::LocalTime> date;

    // Parses argv; on a bad argument returns nothing and fills `error`.
    static std::optional<GameOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
};
