/*
 * Keeps one display state for the whole process, created on first use, which both setters write
 * and the getters read. A width or height of zero or less keeps the old value: from the defaults,
 * SetResolution(0, 720, true) gives 1920 by 720.
 */
#include "platform/engine/Screen.h"

namespace engine {

namespace {
struct ScreenState {
    int width = 1920;
    int height = 1080;
    bool fullScreen = true;
    int requests = 0;
};
ScreenState& State() {
    static ScreenState s;
    return s;
}
}  // namespace

void Screen::SetResolution(int width, int height, bool fullScreen) {
    ScreenState& s = State();
    if (width > 0) s.width = width;
    if (height > 0) s.height = height;
    s.fullScreen = fullScreen;
    // Counts calls, including those that change nothing.
    s.requests++;
}

void Screen::SetShownSize(int width, int height) {
    ScreenState& s = State();
    if (width > 0) s.width = width;
    if (height > 0) s.height = height;
}

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
bool Screen::fullScreen() { return State().fullScreen; }
int Screen::resolutionRequests() { return State().requests; }
void Screen::ResetState() { State() = ScreenState{}; }

}  // namespace engine
