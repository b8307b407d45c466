/*
 * Turns the window's focus and minimise reports into pause holds and engine events. Both handlers
 * drop a repeated report, then update their flag and hold before PauseChanged, which reads the
 * flags and logs the holders.
 */
#include "WindowPause.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GamePause.h"

using engine::GamePause;

// Holds are taken through static calls and would outlast this object, so both sources are released
// whatever the flags say.
WindowPause::~WindowPause() {
    GamePause::Release(GamePause::Source::WindowFocus);
    GamePause::Release(GamePause::Source::WindowMinimised);
}

void WindowPause::FocusChanged(bool focused) {
    if (unfocused_ == !focused) return;
    unfocused_ = !focused;
    if (focused)
        GamePause::Release(GamePause::Source::WindowFocus);
    else
        GamePause::Hold(GamePause::Source::WindowFocus);
    engine_.SendApplicationFocus(focused);
    PauseChanged();
}

void WindowPause::MinimisedChanged(bool minimised) {
    if (minimised_ == minimised) return;
    minimised_ = minimised;
    if (minimised)
        GamePause::Hold(GamePause::Source::WindowMinimised);
    else
        GamePause::Release(GamePause::Source::WindowMinimised);
    PauseChanged();
}

void WindowPause::PauseChanged() {
    const bool paused = unfocused_ || minimised_;
    // Minimising an already unfocused window keeps paused true, so no second pause is sent; resume
    // waits until both flags are false.
    if (paused == paused_) return;
    paused_ = paused;
    engine::Debug::Log(paused ? "Window: the game pauses (" + GamePause::Holders() + ")" : "Window: the game resumes");
    engine_.SendApplicationPause(paused);
}
