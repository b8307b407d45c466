/*
 * Turns the argument list into a GameOptions and answers the questions that depend on several
 * options at once. Parse walks the arguments once, fills a local GameOptions and returns it only
 * after the checks on combinations at the end; the first problem ends it with a message in
 * `error`. WantsWindow, CalendarStart and Lockstep then read the parsed fields without changing
 * them.
 */
#include "GameOptions.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Succeeds only when the number takes up the whole text: "60" passes, while "60s", " 60" and an
// empty text fail, as does a value too large for T. `out` may be written even then ("60s" leaves
// 60 in it), so after false its value means nothing.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// "X,Y@FRAME" or "CONTROL@FRAME": the frame follows the last "@", so a label may hold one.
std::optional<GameOptions::Click> ParseClick(const std::string& text) {
    // "Play@home@30" gives frame 30 and the place "Play@home"; "@30", with nothing before the
    // sign, is refused, and so is a negative frame.
    const size_t at = text.rfind('@');
    GameOptions::Click c;
    if (at == std::string::npos || at == 0 || !ParseNumber(text.substr(at + 1), c.frame) || c.frame < 0)
        return std::nullopt;
    const std::string where = text.substr(0, at);
    const size_t comma = where.find(',');
    // Two whole numbers make a pixel: "100,200@5" has x 100, y 200 and an empty control. Other
    // text is a label, commas included, so "Yes, go@5" becomes the control "Yes, go".
    if (comma != std::string::npos && ParseNumber(where.substr(0, comma), c.x) &&
        ParseNumber(where.substr(comma + 1), c.y))
        return c;
    // Not empty here, since a lone "@" in first place was refused above, so a filled control marks
    // a click by label.
    c.control = where;
    return c;
}

}  // namespace

std::optional<GameOptions> GameOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    GameOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Steps i onto the option's value, so the loop does not read it as an option. The next
        // argument is taken even with a leading dash: "--frames -5" reaches the range check, not
        // "unknown argument". `a` still refers to the option's name after the step, which the
        // messages rely on.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = a + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--help" || a == "-h") {
            // Only noted: parsing goes on, so a bad argument after --help is still an error.
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--realtime") {
            o.realtime = true;
        } else if (a == "--seconds") {
            const std::string* v = value("a number of seconds");
            if (!v) return std::nullopt;
            // from_chars takes "nan" and "inf"; neither is a length of time to run for.
            if (!ParseNumber(*v, o.seconds) || !std::isfinite(o.seconds) || o.seconds < 0) {
                error = "--seconds needs a finite non-negative number, not '" + *v + "'";
                return std::nullopt;
            }
            // The value alone cannot show this, as 60 is also the default: a script with --seconds
            // 60 keeps that limit, while one without it runs on to its end.
            o.secondsGiven = true;
        } else if (a == "--frames") {
            const std::string* v = value("a number of frames");
            if (!v) return std::nullopt;
            long n = 0;
            if (!ParseNumber(*v, n) || n < 0) {
                error = "--frames needs a non-negative whole number, not '" + *v + "'";
                return std::nullopt;
            }
            // Being optional, this keeps --frames 0 apart from no --frames at all.
            o.frames = n;
        } else if (a == "--window") {
            // Each of these two flags clears the other, so the last one given wins and they are
            // never both true.
            o.window = true;
            o.headless = false;
        } else if (a == "--headless") {
            o.headless = true;
            o.window = false;
        } else if (a == "--screenshot") {
            const std::string* v = value("a file name");
            if (!v) return std::nullopt;
            o.screenshot = *v;
            o.window = true;
            o.headless = false;
        } else if (a == "--size") {
            const std::string* v = value("WIDTHxHEIGHT");
            if (!v) return std::nullopt;
            // Split at the first "x": "1280x720" gives 1280 and 720. The limits are tested once
            // both numbers have parsed.
            const size_t x = v->find('x');
            if (x == std::string::npos || !ParseNumber(v->substr(0, x), o.width) ||
                !ParseNumber(v->substr(x + 1), o.height) || o.width < 64 || o.height < 64 || o.width > 8192 ||
                o.height > 8192) {
                error = "--size needs WIDTHxHEIGHT between 64 and 8192, not '" + *v + "'";
                return std::nullopt;
            }
        } else if (a == "--click") {
            const std::string* v = value("X,Y@FRAME or CONTROL@FRAME");
            if (!v) return std::nullopt;
            const std::optional<Click> c = ParseClick(*v);
            if (!c) {
                error = "--click needs X,Y@FRAME or CONTROL@FRAME, not '" + *v + "'";
                return std::nullopt;
            }
            // Repeated --click options add up in the order given, where a repeated --size or
            // --seed replaces the earlier value.
            o.clicks.push_back(*c);
        } else if (a == "--date") {
            const std::string* v = value("a local date and time YYYY-MM-DDTHH:MM:SS");
            if (!v) return std::nullopt;
            o.date = engine::CalendarClock::Parse(*v);
            if (!o.date) {
                error = "--date needs a local date and time YYYY-MM-DDTHH:MM:SS, not '" + *v + "'";
                return std::nullopt;
            }
        } else if (a == "--ui-script") {
            const std::string* v = value("a script file");
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = "--ui-script needs a script file, not an empty name";
                return std::nullopt;
            }
            o.uiScript = *v;
        } else if (a == "--seed") {
            const std::string* v = value("a whole number");
            if (!v) return std::nullopt;
            // Unsigned, so from_chars refuses a minus sign as well as a number above the 64-bit
            // limit named in the message. Seed 0 is a seed like any other, because the field is
            // tested for being set, not for its value.
            std::uint64_t n = 0;
            if (!ParseNumber(*v, n)) {
                error = "--seed needs a whole number from 0 to 18446744073709551615, not '" + *v + "'";
                return std::nullopt;
            }
            o.seed = n;
        } else if (a == "--record" || a == "--replay") {
            const std::string* v = value("a file name");
            if (!v) return std::nullopt;
            // An empty `record` or `replay` stands for an option not given, so an empty name would
            // be dropped without a word.
            if (v->empty()) {
                error = a + " needs a file name, not an empty one";
                return std::nullopt;
            }
            (a == "--record" ? o.record : o.replay) = *v;
        } else if (a == "--data-dir") {
            const std::string* v = value("a directory");
            if (!v) return std::nullopt;
            if (v->empty()) {
                // An empty value would silently mean the default directory.
                error = "--data-dir needs a directory, not an empty name";
                return std::nullopt;
            }
            o.dataDir = *v;
        } else {
            error = "unknown argument '" + a + "'";
            return std::nullopt;
        }
    }
    // A script runs to its end, unless told how long it may take.
    if (!o.uiScript.empty() && !o.secondsGiven) o.seconds = std::numeric_limits<double>::infinity();
    // Rules that span several options wait until the loop is done, so the order of the arguments
    // does not matter.
    if (o.autoplay && !o.uiScript.empty()) {
        // Two players on one set of controls would fight over them.
        error = "--autoplay and --ui-script cannot be combined";
        return std::nullopt;
    }
    if (!o.record.empty() && o.realtime) {
        // A recording keeps each frame's step: real time between frames cannot be played again.
        error = "--record runs on the game's own clock and cannot go with --realtime";
        return std::nullopt;
    }
    // A replay is the recorded run: everything else comes from the recording, and it writes the
    // recording's saved state, so it wants a directory of its own.
    if (!o.replay.empty() && (args.size() != 4 || o.dataDir.empty())) {
        // Two options with one value each make four arguments, so with both names filled nothing
        // else can be there: "--replay run.rec --data-dir out" passes in either order, and adding
        // --headless makes five and fails.
        error = "--replay FILE takes --data-dir DIR (an empty directory for the replayed saved state) and nothing else";
        return std::nullopt;
    }
    return o;
}

bool GameOptions::WantsWindow(bool displayAvailable) const {
    if (!replay.empty()) return false;  // a replay plays headless, as it was recorded to
    // At most one of the two is set, so `window` answers for both: true for --window, false for
    // --headless. The display does not count here; --window without one still answers true.
    if (window || headless) return window;
    // A launcher starts the game with no arguments and expects to see it; the scripted player is
    // a demonstration and soak run, headless unless asked otherwise.
    return displayAvailable && !autoplay;
}

std::optional<engine::LocalTime> GameOptions::CalendarStart() const {
    if (date) return date;
    if (seed) return engine::CalendarClock::Parse("2026-01-05T09:00:00");  // a Monday morning
    return std::nullopt;
}

// --realtime settles it first, even over a seed. After that one reason is enough: --window alone
// gives false, --window --seed 7 gives true, and so does --window --frames 0, since `frames` is
// tested for being set.
bool GameOptions::Lockstep() const {
    if (realtime) return false;
    return !window || seed || frames || !screenshot.empty() || !record.empty() || !replay.empty();
}

// Repeats facts held elsewhere: the default of 60 seconds in GameOptions, the seeded start in
// CalendarStart and the options Parse knows. A change to one of them needs the same change here.
std::string GameOptions::Usage() {
    return "usage: brimvale-drive [--window | --headless] [--autoplay] [--seconds S | --frames N] [--data-dir DIR]\n"
           "                      [--realtime] [--date YYYY-MM-DDTHH:MM:SS] [--screenshot FILE] [--size WxH]\n"
           "                      [--click X,Y@FRAME]... [--seed N] [--ui-script FILE] [--record FILE] [--version]\n"
           "       brimvale-drive --replay FILE --data-dir DIR\n"
           "\n"
           "Runs Brimvale Drive: the garage (scene 0) opens and the game plays on, in the desktop\n"
           "window when there is a display (F11 switches full screen, closing the window quits),\n"
           "else headless. The scripted player (--autoplay) runs headless unless --window is given.\n"
           "\n"
           "  --window        play in a window; runs until it is closed unless --seconds or --frames;\n"
           "                  fails with status 1 when there is no display\n"
           "  --headless      no window, also where there is a display\n"
           "  --screenshot F  in the window, write the frame after the last one to the PNG file F\n"
           "                  (use with --frames N)\n"
           "  --size WxH      window size in pixels (default: the stored resolution)\n"
           "  --click X,Y@N   push a left click at window pixel X,Y (from the top left) before frame N;\n"
           "                  --click LABEL@N clicks the shown control with that label or name there\n"
           "  --autoplay      a scripted player drives the game: garage, purchases, missions\n"
           "  --ui-script F   play the player-action script F (press, key, type, hold, drag, wait,\n"
           "                  expect-..., screenshot; see README); exits 0 when it ends, 1 at a\n"
           "                  failing line; runs until it ends unless --seconds or --frames\n"
           "  --seconds S     run for S seconds of game time (headless default 60; a window runs\n"
           "                  until it is closed)\n"
           "  --frames N      run for N frames instead\n"
           "  --data-dir DIR  keep saved data and the log in DIR (default $BRIMVALE_DATA_DIR, else\n"
           "                  $XDG_DATA_HOME/brimvale-drive or ~/.local/share/brimvale-drive, with\n"
           "                  the log in $XDG_STATE_HOME/brimvale-drive or ~/.local/state/brimvale-drive)\n"
           "  --realtime      pace frames on the real clock at 60 per second instead of running\n"
           "                  the virtual clock as fast as the machine allows\n"
           "  --date D        the game's calendar starts at local time D (YYYY-MM-DDTHH:MM:SS) and\n"
           "                  moves with game time; the autoplay does the same from the real time\n"
           "  --seed N        every random choice follows from N, and the calendar starts at\n"
           "                  2026-01-05T09:00:00 unless --date is given; without it a seed is\n"
           "                  chosen and printed (\"seed N\"), so the run can be repeated\n"
           "  --record FILE   write the session to FILE: its seed, calendar, starting saved state,\n"
           "                  each frame's time step and every input event\n"
           "  --replay FILE   play a recorded session again, headless, into the empty directory\n"
           "                  DIR, which ends in the recorded run's saved state\n"
           "  --version       print the game's version\n"
           "  --help          print this help\n";
}
