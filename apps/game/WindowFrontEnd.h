#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "GameOptions.h"

namespace engine {
class Engine;
}
namespace input {
class InputDevice;
}

// The desktop window: SDL2 with an OpenGL 3.3 core context, the engine's frames drawn into it,
// the window's events fed to the engine's input. The stored resolution sizes the window; full
// screen only when the player presses F11; vertical sync and multisampling follow the quality
// settings. `advanced` hears every step the game's virtual clock is moved by (what else keeps
// game time, such as the simulated store, follows it). `alsoFeeding`, when given, feeds the game
// beside the window's own keyboard, mouse and touch (the scripted player's hands). Returns the
// frames run; throws std::runtime_error when no window can be opened.
class WindowFrontEnd {
public:
    // What a window needs: an X11 or Wayland display, or a video driver named in SDL_VIDEODRIVER.
    static bool DisplayAvailable();
    // SDL's video, once started, draws where someone sees it: not on the off-screen or dummy
    // driver SDL falls back on where no display answers (unless SDL_VIDEODRIVER asked for it).
    static bool VideoReachesADisplay();
    static constexpr const char* kNoDisplay =
        "no display: DISPLAY and WAYLAND_DISPLAY are not set (run with --headless, or set SDL_VIDEODRIVER)";

    static long Run(engine::Engine& engine, const GameOptions& options, const std::function<void(double)>& advanced,
                    std::shared_ptr<input::InputDevice> alsoFeeding = nullptr);
    // A picture of the next frame drawn, written to `file` as PNG; `done` hears "" or what went
    // wrong, on the main thread, once it is written.
    static void CaptureNextFrame(std::filesystem::path file, std::function<void(std::string)> done);
};
