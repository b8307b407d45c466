#include <cstdlib>

namespace {

// The game opens its window wherever it finds a display. The tests never use the developer's:
// the games they start run headless unless a test gives them a private display of its own
// (VirtualDisplay), whatever the terminal the suite was started from.
const bool kNoDesktopDisplay = [] {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    return true;
}();

}  // namespace
