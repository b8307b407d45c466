/*
 * Holds one shared record of the screen's size, mode and display room, which the static methods
 * read and write. Nothing here touches a window: a front end can watch the request count to notice
 * a new SetResolution call.
 */
#include "platform/engine/Screen.h"

#include <algorithm>

namespace engine {

namespace {
struct ScreenState {
    int width = 1920;
    int height = 1080;
    bool fullScreen = true;
    int requests = 0;
    int displayWidth = 0;
    int displayHeight = 0;
};
ScreenState& State() {
    static ScreenState s;
    return s;
}
}  // namespace

void Screen::SetResolution(int width, int height, bool fullScreen) {
    ScreenState& s = State();
    // A size of zero or less keeps the old value: SetResolution(0, 720, false) on fresh state
    // gives 1920 x 720, and still counts as a request.
    if (width > 0) s.width = width;
    if (height > 0) s.height = height;
    s.fullScreen = fullScreen;
    s.requests++;
}

void Screen::SetShownSize(int width, int height) {
    ScreenState& s = State();
    if (width > 0) s.width = width;
    if (height > 0) s.height = height;
}

void Screen::SetDisplaySize(int width, int height) {
    ScreenState& s = State();
    s.displayWidth = std::max(width, 0);
    s.displayHeight = std::max(height, 0);
}

int Screen::displayWidth() { return State().displayWidth; }
int Screen::displayHeight() { return State().displayHeight; }

bool Screen::Fits(int width, int height) {
    const ScreenState& s = State();
    // One unknown side is enough for everything to fit; a size equal to the display's fits too.
    if (s.displayWidth <= 0 || s.displayHeight <= 0) return true;
    return width <= s.displayWidth && height <= s.displayHeight;
}

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
bool Screen::fullScreen() { return State().fullScreen; }
int Screen::resolutionRequests() { return State().requests; }
void Screen::ResetState() { State() = ScreenState{}; }

}  // namespace engine
