#pragma once
#include <SDL.h>

#include <string>

// The game's window: SDL2 with an OpenGL 3.3 core context, made hidden so that it first shows at
// the size the game settles on, and never bigger than the display it is on. Sizes are drawable
// pixels (what the game calls its resolution); SDL's points are worked out from them.
class GameWindow {
public:
    // Throws std::runtime_error when no window or no context can be had. `fit` as for Resize.
    GameWindow(int width, int height, bool fit);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    SDL_Window* get() const { return window_; }

    // The window at `width` x `height` pixels, or with `fit` the largest size of that shape that
    // the display has room for, centred on the display.
    void Resize(int width, int height, bool fit = true);
    void Show();
    bool shown() const { return shown_; }
    // Tells the engine how much room a window has on the display it is on now.
    void ReportDisplay();
    // ReportDisplay again when the frame round the window has changed since the last report.
    void ReportFrameChanges();
    // Drawable pixels per window point (above 1 on a high-density screen).
    float PixelsPerPoint() const;
    // The window's picture in the task bar and the window list.
    void SetIcon(const std::string& pngFile);
    std::string Describe() const;

private:
    // What a window manager puts round the window, in points.
    struct Frame {
        bool fullScreen = false;
        int top = 0, left = 0, bottom = 0, right = 0;
        bool operator==(const Frame&) const = default;
    };
    Frame CurrentFrame() const;
    // The room on the window's display in drawable pixels: its usable area (without task bars)
    // less the frame a window manager puts round the window.
    SDL_Rect Room() const;

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool shown_ = false;
    Frame reported_;
};
