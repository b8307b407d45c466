#pragma once
#include <memory>
#include <optional>

#include "GameOptions.h"
#include "autoplay/UiScript.h"
#include "autoplay/UiScriptPlayer.h"
#include "scenes/GameScenes.h"

namespace input {
class InputDevice;
class SimulatedInput;
}  // namespace input

// The scripted players of a run (the director with --autoplay, a player-action script with
// --ui-script) and the input device their hands work through, which feeds the game beside the
// window's own (or alone, headless).
class ScriptedPlay {
public:
    // Reads the script before anything else starts; false, with the reason on standard error,
    // when it cannot be played.
    bool Load(const GameOptions& options);
    // Once the engine runs, before the first scene is asked for: the players join the game. The
    // scenes are registered with what it returns (the director's hook on every built scene).
    scenes::GameScenes::Options Start(const GameOptions& options);
    // What the window must feed the game beside its own device; nothing without a player.
    std::shared_ptr<input::InputDevice> device() const;
    // 0, or 1 with the reason on standard error: a script that failed or did not get to its end,
    // or a director whose watchdog found the game stalled.
    int ExitStatus(const GameOptions& options) const;

private:
    std::optional<autoplay::UiScript> script_;
    std::shared_ptr<input::SimulatedInput> hands_;
    std::shared_ptr<const autoplay::UiScriptPlayer::Outcome> outcome_;
    std::shared_ptr<const int> directorStatus_;
};
