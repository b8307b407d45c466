#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/input/KeyCode.h"

namespace autoplay {

// A player-action script: what a player did and saw, one action or check a line, so that a
// player's report becomes something the game can replay and a test can run.
//
//   press "SHOWROOM"            click the topmost shown control with that label or name
//   key Escape                  tap a key (LeftShift+Tab: the keys before "+" are held for it)
//   type "Robin"                type into the selected text field ("\n" confirms, "\b" erases)
//   hold "GAS" 3.5              hold the pointer down on it for 3.5 s
//   drag "Cars" 120 0           press on it and drag by 120 pixels right, 0 up
//   wait 2                      let 2 s pass
//   expect-pref Coins int 1000  a saved value (int, float or string "text")
//   expect-visible "COINS"      something with those words or that name shows
//   expect-onscreen "PLAY"      ... and lies wholly inside the window
//   screenshot shot.png         a picture of the window, beside the script (window only)
//
// Blank lines and lines starting with "#" are skipped. The script is outside input: the parser
// is strict (every line must be one of the above, exactly) and bounded.
class UiScript {
public:
    enum class Kind { Press, Key, Type, Hold, Drag, Wait, ExpectPref, ExpectVisible, ExpectOnscreen, Screenshot };
    enum class ValueType { Int, Float, String };

    struct Command {
        Kind kind = Kind::Wait;
        int line = 0;
        std::string words;                 // press, hold, drag, expect-visible/onscreen: the control;
                                           // type: the text; expect-pref: the key; screenshot: the file
        std::vector<input::KeyCode> keys;  // key: the held ones, then the one tapped
        double seconds = 0.0;              // hold, wait
        engine::Vector2 by;                // drag, in screen pixels (y up)
        ValueType type = ValueType::Int;   // expect-pref
        int32_t intValue = 0;
        float floatValue = 0.0f;
        std::string stringValue;
    };

    static constexpr size_t kMaxBytes = 64 * 1024;
    static constexpr int kMaxLines = 4000;
    static constexpr size_t kMaxLineBytes = 512;
    static constexpr size_t kMaxWords = 200;  // bytes in one quoted text
    static constexpr double kMaxSeconds = 3600.0;
    static constexpr float kMaxDrag = 8192.0f;

    std::vector<Command> commands;

    // On a fault returns nothing and sets `error` to "line N: what is wrong".
    static std::optional<UiScript> Parse(std::string_view text, std::string& error);
    // Reads and parses a file; `error` names what went wrong ("line N: ..." for the text).
    static std::optional<UiScript> Load(const std::filesystem::path& file, std::string& error);

    // The command as a script line, for the log.
    static std::string Describe(const Command& command);
    static std::string KindName(Kind kind);
    // "int", "float", "string".
    static const char* TypeName(ValueType type);
    // "Escape", "A", "UpArrow": the key names a script may use; nothing for an unknown one.
    static std::optional<input::KeyCode> KeyNamed(std::string_view name);
    static std::string KeyName(input::KeyCode key);
};

}  // namespace autoplay
