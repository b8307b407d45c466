/*
 * Makes a hidden SDL window with its OpenGL context, sizes it to its display and tells
 * engine::Screen how much room there is. Sizes come in as pixels while SDL sets window sizes in
 * points, so Room and Resize convert through PixelsPerPoint. CurrentFrame feeds both Room and the
 * comparison that decides when to report again. SDL's video must be started before a GameWindow is
 * made, and Show first puts it on the screen.
 */
#include "GameWindow.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Screen.h"
#include "platform/render/Texture2D.h"

namespace {

constexpr const char* kTitle = "Brimvale Drive";

SDL_Window* Create(int width, int height) {
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    return SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
}

}  // namespace

GameWindow::GameWindow(int width, int height, bool fit) {
    // SDL uses these attributes when it makes the window and the context, so they are set before
    // Create.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // No multisampled window: the renderer smooths the world in a picture of its own, at the
    // anti-aliasing chosen at the moment.
    window_ = Create(width, height);
    if (!window_) throw std::runtime_error(std::string("no window: ") + SDL_GetError());
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        // A constructor that throws gets no destructor call, so the window is given back here.
        SDL_DestroyWindow(window_);
        throw std::runtime_error(std::string("no OpenGL 3.3 core context: ") + SDL_GetError());
    }
    ReportDisplay();
    Resize(width, height, fit);
}

GameWindow::~GameWindow() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

float GameWindow::PixelsPerPoint() const {
    int points = 0, pointsHigh = 0, pixels = 0, pixelsHigh = 0;
    SDL_GetWindowSize(window_, &points, &pointsHigh);
    SDL_GL_GetDrawableSize(window_, &pixels, &pixelsHigh);
    // 2560 pixels across 1280 points give 2. Where a width is zero the answer is 1, so callers can
    // divide by it.
    return points > 0 && pixels > 0 ? static_cast<float>(pixels) / static_cast<float>(points) : 1.0f;
}

GameWindow::Frame GameWindow::CurrentFrame() const {
    Frame frame;
    // SDL's desktop full screen includes this bit as well, so both kinds of full screen match.
    frame.fullScreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    if (shown_ && !frame.fullScreen)
        SDL_GetWindowBordersSize(window_, &frame.top, &frame.left, &frame.bottom, &frame.right);
    return frame;
}

SDL_Rect GameWindow::Room() const {
    const int display = std::max(SDL_GetWindowDisplayIndex(window_), 0);
    const Frame frame = CurrentFrame();
    SDL_Rect usable{0, 0, 0, 0};
    // Full screen, the window has the whole display, task bars and all.
    const int found =
        frame.fullScreen ? SDL_GetDisplayBounds(display, &usable) : SDL_GetDisplayUsableBounds(display, &usable);
    // The room is still all zeros here, which Resize takes as unknown and does not shrink to.
    if (found != 0) return usable;
    // The frame is in points, so it comes off before scaling: 1920 usable points less 1 on each
    // side leave 1918, or 3836 pixels at a scale of 2.
    usable.w -= frame.left + frame.right;
    usable.h -= frame.top + frame.bottom;
    const float scale = PixelsPerPoint();
    return {usable.x, usable.y, static_cast<int>(std::lround(usable.w * scale)),
            static_cast<int>(std::lround(usable.h * scale))};
}

void GameWindow::ReportDisplay() {
    // Remembered so that ReportFrameChanges stays quiet until the frame differs again.
    reported_ = CurrentFrame();
    const SDL_Rect room = Room();
    engine::Screen::SetDisplaySize(room.w, room.h);
}

// A window manager frames the window only once it shows, without an event of SDL's to say so;
// full screen takes the frame away. Looked at every frame, as it costs no call to the server.
void GameWindow::ReportFrameChanges() {
    if (!(CurrentFrame() == reported_)) ReportDisplay();
}

void GameWindow::Resize(int width, int height, bool fit) {
    const SDL_Rect room = Room();
    if (fit && room.w > 0 && room.h > 0 && (width > room.w || height > room.h)) {
        // The shape kept, as a letterbox would not be: the interface scales to any size.
        const double shrink = std::min(static_cast<double>(room.w) / width, static_cast<double>(room.h) / height);
        // 2560 x 1440 in a room of 1280 x 1000 shrinks by 0.5, the smaller ratio, to 1280 x 720.
        // Cutting off the fraction keeps the size within the room, and the floor of 1 keeps a very
        // thin shape from vanishing.
        width = std::max(1, static_cast<int>(width * shrink));
        height = std::max(1, static_cast<int>(height * shrink));
    }
    const float scale = PixelsPerPoint();
    SDL_SetWindowSize(window_, static_cast<int>(std::lround(width / scale)),
                      static_cast<int>(std::lround(height / scale)));
    // Centred once the new size is set, on the display the window is on rather than always the
    // first; a failed lookup (-1) becomes display 0.
    const int display = std::max(SDL_GetWindowDisplayIndex(window_), 0);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
}

void GameWindow::Show() {
    // A second call does nothing, so the window is logged once.
    if (shown_) return;
    SDL_ShowWindow(window_);
    shown_ = true;
    engine::Debug::Log("Window: " + Describe());
}

std::string GameWindow::Describe() const {
    int width = 0, height = 0, x = 0, y = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    SDL_GetWindowPosition(window_, &x, &y);
    return std::to_string(width) + " x " + std::to_string(height) + " at " + std::to_string(x) + ", " +
           std::to_string(y) + " on a display with room for " + std::to_string(engine::Screen::displayWidth()) + " x " +
           std::to_string(engine::Screen::displayHeight());
}

void GameWindow::SetIcon(const std::string& pngFile) {
    std::ifstream in(pngFile, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    render::Texture2D picture(1, 1);
    std::string whyNot;
    // A file that cannot be opened gives no bytes and lands here too, with whyNot empty.
    if (bytes.empty() || !picture.LoadImage(bytes, &whyNot)) {
        // A window without its picture still plays; the log says why it has none.
        engine::Debug::LogWarning("Window: no icon from " + pngFile + (whyNot.empty() ? "" : ": " + whyNot));
        return;
    }
    const int w = picture.width(), h = picture.height();
    std::vector<uint8_t> rows(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const render::Color32 c = picture.GetPixel32(x, h - 1 - y);  // textures keep row 0 at the bottom
            uint8_t* p = &rows[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    // The surface borrows `rows` without copying, so the vector must outlive it. SDL_SetWindowIcon
    // keeps a copy of its own, so both may go afterwards.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rows.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}
