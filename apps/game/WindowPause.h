#pragma once

namespace engine {
class Engine;
}

// What the window's focus and minimising mean to the game, as on a phone when the player switches
// away: the engine's focus event at every change of focus, and its application pause when the
// game goes out of sight or out of reach of the keys (and its resume when it is back, which shows
// the app-open ad). Each of the two holds the game's one pause as its own source, so the pause
// menu's hold is left alone.
class WindowPause {
public:
    explicit WindowPause(engine::Engine& engine) : engine_(engine) {}
    ~WindowPause();
    WindowPause(const WindowPause&) = delete;
    WindowPause& operator=(const WindowPause&) = delete;

    void FocusChanged(bool focused);
    // Minimised, or hidden from the screen in another way.
    void MinimisedChanged(bool minimised);
    bool minimised() const { return minimised_; }

private:
    void PauseChanged();

    engine::Engine& engine_;
    bool unfocused_ = false;
    bool minimised_ = false;
    bool paused_ = false;
};
