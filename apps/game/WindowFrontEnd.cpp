#include "WindowFrontEnd.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "SdlAudioOutput.h"
#include "SdlInputDevice.h"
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
#include "platform/input/MergedInput.h"
#include "platform/render/Texture2D.h"

namespace {

struct Sdl {
    Sdl() {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw std::runtime_error(std::string("no display: ") + SDL_GetError());
    }
    ~Sdl() { SDL_Quit(); }
};

struct Window {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    Window(int width, int height) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        // No multisampled window: the renderer smooths the world in a picture of its own, at the
        // anti-aliasing chosen at the moment.
        window = SDL_CreateWindow("Brimvale Drive", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window) throw std::runtime_error(std::string("no window: ") + SDL_GetError());
        context = SDL_GL_CreateContext(window);
        if (!context) {
            SDL_DestroyWindow(window);
            throw std::runtime_error(std::string("no OpenGL 3.3 core context: ") + SDL_GetError());
        }
    }
    ~Window() {
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
    }
};

void PushClick(const GameOptions::Click& c, long frame) {
    SDL_Event e{};
    if (frame == c.frame) {
        e.type = SDL_MOUSEMOTION;
        e.motion.x = c.x;
        e.motion.y = c.y;
        SDL_PushEvent(&e);
        e = {};
        e.type = SDL_MOUSEBUTTONDOWN;
    } else if (frame == c.frame + 2) {
        e.type = SDL_MOUSEBUTTONUP;
    } else {
        return;
    }
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = e.type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = c.x;
    e.button.y = c.y;
    SDL_PushEvent(&e);
}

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

void WindowFrontEnd::CaptureNextFrame(std::filesystem::path file, std::function<void(std::string)> done) {
    captureRequests.push_back({std::move(file), std::move(done)});
}

long WindowFrontEnd::Run(engine::Engine& engine, const GameOptions& options,
                         const std::function<void(double)>& advanced, std::shared_ptr<input::InputDevice> alsoFeeding) {
    Sdl sdl;
    const bool fixedSize = options.width > 0;
    Window w(fixedSize ? options.width : engine::Screen::width(), fixedSize ? options.height : engine::Screen::height());
    const bool scripted = options.frames.has_value() || !options.screenshot.empty();
    // A scripted run (screenshots, tests, benchmarks) runs flat out on the game's own clock.
    SDL_GL_SetSwapInterval(!scripted && engine::QualitySettings::vSyncCount() > 0 ? 1 : 0);
    gl::GlRenderer renderer(gl::GlRenderer::DefaultFontFiles());
    // A scene being loaded has its pictures and meshes put on the card step by step, under the
    // loading screen's bar, rather than all in its first frame.
    engine::SceneManager::SetPreparer(
        [&renderer](engine::Scene& scene, double seconds) { return renderer.Prepare(scene, seconds); });
    struct PreparerSet {
        ~PreparerSet() { engine::SceneManager::SetPreparer(nullptr); }
    } preparerSet;
    engine::Debug::Log(std::string("Window: OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
                       reinterpret_cast<const char*>(glGetString(GL_RENDERER)));

    SdlAudioOutput sound;
    auto device = std::make_shared<SdlInputDevice>();
    SdlInputDevice* input = device.get();
    input::InputSystem::Get().SetDevice(std::make_unique<input::MergedInput>(
        std::vector<std::shared_ptr<input::InputDevice>>{device, std::move(alsoFeeding)}));
    SDL_StartTextInput();

    int requests = engine::Screen::resolutionRequests();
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
    while (budgetLeft()) {
        if (!fixedSize && engine::Screen::resolutionRequests() != requests) {
            requests = engine::Screen::resolutionRequests();
            SDL_SetWindowSize(w.window, engine::Screen::width(), engine::Screen::height());
        }
        int points = 0, pointsHigh = 0;
        SDL_GetWindowSize(w.window, &points, &pointsHigh);
        SDL_GL_GetDrawableSize(w.window, &width, &height);
        const float scale = points > 0 ? static_cast<float>(width) / static_cast<float>(points) : 1.0f;
        engine::Screen::SetShownSize(width, height);

        for (const GameOptions::Click& c : options.clicks) PushClick(c, frames);
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) open = false;
            if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
                const bool full = SDL_GetWindowFlags(w.window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                SDL_SetWindowFullscreen(w.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            }
            input->Add(e, width, height, scale);
        }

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
        SDL_GL_SwapWindow(w.window);
        // Without vertical sync a played game still keeps to 60 frames a second rather than
        // spinning the processor.
        if (!scripted && SDL_GL_GetSwapInterval() == 0) {
            next = std::max(next + std::chrono::microseconds(16667), std::chrono::steady_clock::now() - std::chrono::milliseconds(50));
            std::this_thread::sleep_until(next);
        }
    }
    SDL_StopTextInput();
    input::InputSystem::Get().SetDevice(nullptr);
    return frames;
}
