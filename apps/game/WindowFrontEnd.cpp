#include "WindowFrontEnd.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "GameWindow.h"
#include "SdlAudioOutput.h"
#include "WindowPause.h"
#include "autoplay/ScreenSearch.h"
#include "platform/app/Assets.h"
#include "platform/desktop/SdlInputDevice.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/VirtualClock.h"
#include "platform/gl/GlRenderer.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyCaps.h"
#include "platform/input/MergedInput.h"
#include "platform/render/Texture2D.h"

namespace {

// Frames the loop runs before the window shows: the first builds the garage, the second starts it.
constexpr long kFramesBeforeShowing = 2;
constexpr const char* kIconFile = "icons/hicolor/256x256/apps/com.brimvale.drive.png";

bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

struct Sdl {
    Sdl() {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0)
            throw std::runtime_error(std::string("no display: ") + SDL_GetError());
        // Where no display answers, SDL falls back to drawing off screen: a window nobody sees
        // that runs until it is killed. Only a run that asked for such a driver gets one.
        if (!WindowFrontEnd::VideoReachesADisplay()) {
            SDL_Quit();
            throw std::runtime_error("no display: none of X11 and Wayland answers at DISPLAY '" +
                                     std::string(Set("DISPLAY") ? std::getenv("DISPLAY") : "") + "'");
        }
    }
    ~Sdl() { SDL_Quit(); }
};

// Where a click lands, in window pixels: its own point, or where a press reaches the named
// control as the frame starts (the same search a player-action script's press makes). Nothing,
// logged, when no such control can be pressed then.
std::optional<SDL_Point> ClickPoint(const GameOptions::Click& c, int height, float scale) {
    if (c.control.empty()) return SDL_Point{c.x, c.y};
    const autoplay::ScreenSearch::Found found = autoplay::ScreenSearch::Control(c.control);
    if (!found.pressAt) {
        engine::Debug::LogError("--click \"" + c.control + "\" at frame " + std::to_string(c.frame) + ": " + found.why);
        return std::nullopt;
    }
    return SDL_Point{static_cast<int>(std::lround(found.pressAt->x / scale)),
                     static_cast<int>(std::lround((static_cast<float>(height) - 1.0f - found.pressAt->y) / scale))};
}

void PushClick(SDL_Point at, bool down) {
    SDL_Event e{};
    if (down) {
        e.type = SDL_MOUSEMOTION;
        e.motion.x = at.x;
        e.motion.y = at.y;
        SDL_PushEvent(&e);
        e = {};
    }
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = at.x;
    e.button.y = at.y;
    SDL_PushEvent(&e);
}

// The --click presses: each goes down at its frame and up two frames later, where it went down.
void PushClicks(const GameOptions& options, long frame, int height, float scale,
                std::vector<std::optional<SDL_Point>>& pressed) {
    for (size_t i = 0; i < options.clicks.size(); ++i) {
        const GameOptions::Click& c = options.clicks[i];
        if (frame == c.frame) {
            pressed[i] = ClickPoint(c, height, scale);
            if (pressed[i]) PushClick(*pressed[i], true);
        } else if (frame == c.frame + 2 && pressed[i]) {
            PushClick(*pressed[i], false);
        }
    }
}

// Focus and sight: each window event that changes them reaches the game's pause.
void WindowEvent(const SDL_WindowEvent& e, GameWindow& window, WindowPause& pause) {
    switch (e.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: pause.FocusChanged(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: pause.FocusChanged(false); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            if (window.shown()) pause.MinimisedChanged(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: pause.MinimisedChanged(false); break;
        case SDL_WINDOWEVENT_MOVED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: window.ReportDisplay(); break;
        default: break;
    }
}

// An empty encoding or a file that cannot be opened gives false.
bool WritePng(const render::Texture2D& picture, const std::string& file) {
    const std::vector<uint8_t> png = picture.EncodeToPNG();
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return !png.empty() && out.good();
}

struct CaptureRequest {
    std::filesystem::path file;
    std::function<void(std::string)> done;
};
std::vector<CaptureRequest> captureRequests;

void ServeCaptures(gl::GlRenderer& renderer, int width, int height) {
    std::vector<CaptureRequest> asked;
    asked.swap(captureRequests);
    for (CaptureRequest& request : asked) {
        std::error_code ec;
        if (request.file.has_parent_path()) std::filesystem::create_directories(request.file.parent_path(), ec);
        const bool written = WritePng(*renderer.Capture(width, height), request.file.string());
        if (request.done) request.done(written ? "" : "cannot write the screenshot " + request.file.string());
    }
}

}  // namespace

bool WindowFrontEnd::DisplayAvailable() { return Set("DISPLAY") || Set("WAYLAND_DISPLAY") || Set("SDL_VIDEODRIVER"); }

bool WindowFrontEnd::VideoReachesADisplay() {
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver.empty()) return false;
    return (driver != "offscreen" && driver != "dummy") || Set("SDL_VIDEODRIVER");
}

void WindowFrontEnd::CaptureNextFrame(std::filesystem::path file, std::function<void(std::string)> done) {
    captureRequests.push_back({std::move(file), std::move(done)});
}

long WindowFrontEnd::Run(engine::Engine& engine, const GameOptions& options,
                         const std::function<void(double)>& advanced, std::shared_ptr<input::InputDevice> alsoFeeding) {
    Sdl sdl;
    const bool fixedSize = options.width > 0;
    GameWindow window(fixedSize ? options.width : engine::Screen::width(),
                      fixedSize ? options.height : engine::Screen::height(), !fixedSize);
    window.SetIcon(app::Assets::Path(kIconFile).string());
    const bool scripted = options.frames.has_value() || !options.screenshot.empty();
    gl::GlRenderer renderer(gl::GlRenderer::DefaultFontFiles());
    // A scene being loaded has its pictures and meshes put on the card step by step, under the
    // loading screen's bar, rather than all in its first frame.
    engine::SceneManager::SetPreparer(
        [&renderer](engine::Scene& scene, double seconds) { return renderer.Prepare(scene, seconds); });
    struct PreparerSet {
        ~PreparerSet() { engine::SceneManager::SetPreparer(nullptr); }
    } preparerSet;
    engine::Debug::Log(std::string("Window: OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) +
                       " on " + reinterpret_cast<const char*>(glGetString(GL_RENDERER)));

    SdlAudioOutput sound;
    auto device = std::make_shared<desktop::SdlInputDevice>();
    desktop::SdlInputDevice* input = device.get();
    input::InputSystem::Get().SetDevice(std::make_unique<input::MergedInput>(
        std::vector<std::shared_ptr<input::InputDevice>>{device, std::move(alsoFeeding)}));
    // Keys are named as the player's keyboard prints them (Z at the place of W on AZERTY).
    input::KeyCaps::SetSource(&desktop::SdlInputDevice::PrintedOn);
    struct KeyCapsSet {
        ~KeyCapsSet() { input::KeyCaps::SetSource(nullptr); }
    } keyCapsSet;
    SDL_StartTextInput();
    WindowPause pause(engine);

    int requests = engine::Screen::resolutionRequests();
    int swapInterval = -1;
    long frames = 0;
    bool open = true;
    auto last = std::chrono::steady_clock::now();
    auto next = last;
    auto budgetLeft = [&] {
        if (!open || engine::Application::quitRequested()) return false;
        if (options.frames) return frames < *options.frames;
        if (options.secondsGiven) return engine::Time::timeAsDouble() + 1e-9 < options.seconds;
        return true;
    };
    int width = 0, height = 0;
    std::vector<std::optional<SDL_Point>> clicksDown(options.clicks.size());
    while (budgetLeft()) {
        if (!fixedSize && engine::Screen::resolutionRequests() != requests) {
            requests = engine::Screen::resolutionRequests();
            window.Resize(engine::Screen::width(), engine::Screen::height());
            if (window.shown()) engine::Debug::Log("Window: " + window.Describe());
        }
        // The first scene asks for its resolution as it starts: the window shows at that size.
        if (frames == kFramesBeforeShowing) window.Show();
        // A scripted run (screenshots, tests, benchmarks) runs flat out on the game's own clock;
        // a played one follows the vertical-sync switch as soon as it is flipped.
        const int wantedInterval = !scripted && engine::QualitySettings::vSyncCount() > 0 ? 1 : 0;
        if (wantedInterval != swapInterval) SDL_GL_SetSwapInterval(swapInterval = wantedInterval);
        if (window.shown()) window.ReportFrameChanges();
        SDL_GL_GetDrawableSize(window.get(), &width, &height);
        engine::Screen::SetShownSize(width, height);

        PushClicks(options, frames, height, window.PixelsPerPoint(), clicksDown);
        SDL_Event e;
        auto handle = [&](const SDL_Event& event) {
            if (event.type == SDL_QUIT) open = false;
            if (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_F11 && !event.key.repeat) {
                const bool full = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                SDL_SetWindowFullscreen(window.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            }
            if (event.type == SDL_WINDOWEVENT) WindowEvent(event.window, window, pause);
            input->Add(event, width, height, window.PixelsPerPoint());
        };
        while (SDL_PollEvent(&e)) handle(e);
        // Out of sight nothing is drawn or run: the loop sleeps until the window comes back.
        while (open && pause.minimised() && SDL_WaitEvent(&e)) handle(e);
        if (!open) break;

        const auto now = std::chrono::steady_clock::now();
        const double real = std::chrono::duration<double>(now - last).count();
        last = now;
        double step = std::clamp(real, 0.0, 0.1);
        if (engine::VirtualClock* vc = engine.virtualClock()) {
            if (scripted) step = 1.0 / 60.0;
            vc->Advance(step);
            if (advanced) advanced(step);
        }
        engine.Frame();
        sound.Mix(step);
        ++frames;
        renderer.Render(width, height);
        ServeCaptures(renderer, width, height);
        if (!budgetLeft() && !options.screenshot.empty()) {
            if (!WritePng(*renderer.Capture(width, height), options.screenshot))
                throw std::runtime_error("cannot write the screenshot " + options.screenshot);
            std::fprintf(stderr, "brimvale-drive: wrote %s (%dx%d, %d draw calls, %d of them for the sun's shadows)\n",
                         options.screenshot.c_str(), width, height, renderer.lastFrame().drawCalls(),
                         renderer.lastFrame().shadowMapCalls);
        }
        SDL_GL_SwapWindow(window.get());
        // Without vertical sync a played game still keeps to 60 frames a second rather than
        // spinning the processor.
        if (!scripted && SDL_GL_GetSwapInterval() == 0) {
            next = std::max(next + std::chrono::microseconds(16667),
                            std::chrono::steady_clock::now() - std::chrono::milliseconds(50));
            std::this_thread::sleep_until(next);
        }
    }
    SDL_StopTextInput();
    input::InputSystem::Get().SetDevice(nullptr);
    return frames;
}
