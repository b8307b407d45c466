#pragma once
#include <cstdint>
#include <string>

namespace engine {

// The one pause of the game. Several things may hold it at once (the pause menu, the window
// losing focus or being minimised); while any holds it the game's clock stands still (scaled
// time, fixed steps, timed calls and scaled waits), and sound on the listener's pause holds too.
// Each holder lets go only of its own hold, so regaining focus with the pause menu open stays
// paused. Unscaled time, the interface and input carry on, so a pause menu still works. The state
// belongs to the running engine and starts afresh with it.
class GamePause {
public:
    enum class Source : std::uint8_t {
        Menu = 1 << 0,         // the player's pause menu
        WindowFocus = 1 << 1,  // the window lost the keyboard focus
        WindowMinimised = 1 << 2,
    };
    static void Hold(Source source);
    static void Release(Source source);
    static bool IsPaused();
    static bool IsHeldBy(Source source);
    // The holders as words ("menu, window focus"), for the log and messages; "" when none.
    static std::string Holders();
    static void ResetState();
};

}  // namespace engine
