#pragma once

namespace engine {

// The display the game draws to. Headless it keeps what was asked for; a front end applies it.
class Screen {
public:
    static void SetResolution(int width, int height, bool fullScreen);
    // What a front end actually shows (its window's drawable size): not a request, so it leaves
    // resolutionRequests and fullScreen alone.
    static void SetShownSize(int width, int height);
    static int width();
    static int height();
    // The room a window has on the display it shows on, as a front end reports it; 0 while
    // nobody has (headless), and then every size fits.
    static void SetDisplaySize(int width, int height);
    static int displayWidth();
    static int displayHeight();
    static bool Fits(int width, int height);
    static bool fullScreen();
    static int resolutionRequests();
    static void ResetState();
};

}  // namespace engine
