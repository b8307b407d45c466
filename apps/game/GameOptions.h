#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/CalendarClock.h"

// What the game was asked to do on its command line.
struct GameOptions {
    double seconds = 60.0;  // game time to run, unless frames is set
    std::optional<long> frames;
    std::string dataDir;  // empty: the default data directory
    bool autoplay = false;
    bool realtime = false;  // steady clock paced at 60 fps instead of the virtual clock
    bool help = false;
    bool version = false;
    bool secondsGiven = false;
    // --window and --headless; with neither, the game opens its window where there is a display
    // unless the scripted player runs (see WantsWindow).
    bool window = false;
    bool headless = false;
    std::string screenshot;     // the frame after the last one is written here (window only)
    int width = 0, height = 0;  // window size; 0: the stored resolution
    // Left clicks pushed through the window's event queue at a frame: pixels from the window's
    // top-left corner, as a mouse reports them, or the point a press reaches of the control with
    // that label or name then, found as a player-action script finds it (tests, demonstrations).
    struct Click {
        long frame = 0;
        int x = 0, y = 0;
        std::string control;  // when not empty, x and y are where it is found
    };
    std::vector<Click> clicks;
    // --ui-script: a player-action script played through the player's input (window or headless).
    std::string uiScript;
    // --date: the game calendar starts there instead of at the real time (autoplay and tests).
    std::optional<engine::LocalTime> date;
    // --seed: every random choice of the run follows from it; without it one is chosen.
    std::optional<std::uint64_t> seed;
    // --record FILE: the session is written to FILE; --replay FILE plays such a file again.
    std::string record;
    std::string replay;

    // Where the game calendar starts: --date, else a fixed date in a seeded run (so the run
    // repeats), else nothing (the device's clock, or the real time for the autoplay).
    std::optional<engine::LocalTime> CalendarStart() const;
    // Whether work off the main loop is handed on at game times that follow from the run alone
    // (and waited for when late): every run on the virtual clock but the interactive window,
    // where a late worker must not hold a frame, unless a seed asks for a repeatable game.
    bool Lockstep() const;

    // Whether to open the desktop window (SDL2 and OpenGL) rather than run headless.
    bool WantsWindow(bool displayAvailable) const;
    // A person plays in the window: no scripted player, no fixed number of frames, no picture.
    bool PlayerAtWindow() const { return window && !autoplay && screenshot.empty() && !frames; }

    // Parses argv; on a bad argument returns nothing and fills `error`.
    static std::optional<GameOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
};
