// Scene 1 drawn in the desktop window at 1280 × 720 on Mesa's software renderer: the driving
// scene with its 30 cars, the chosen one driven round the road by the scripted player, each
// frame run by the engine, drawn by the front end's renderer and finished (glFinish), as a player
// on a machine without a graphics card would see it. Runs on $DISPLAY when set, else on a
// private Xvfb it starts.
//
// BM_WindowFrame/Q/W, one iteration = one frame, at quality level Q without anti-aliasing: 4 is the
// default ("Very High": the sun's shadow map), 1 "Low" (blob shadows, no shadow map); W takes one
// feature away, so the difference to W = 0 is what that feature costs: 1 the roadside scenery,
// 2 the cars' mirrors. Counters:
//   frame_ms         a whole frame: the engine's frame, the drawing, the swap
//   engine_ms        the baseline, measured in the same run on the same session: the engine's
//                    frame alone, as the headless game runs it
//   draw_ms          frame_ms - engine_ms: what drawing adds
//   cpu_ms           processor time of a whole frame, every thread of the process (the software
//                    renderer's too) added up: steadier than frame_ms on a busy machine
//   draw_calls       draw calls of a frame (meshes and interface)
//   ui_draw_calls    of which for the interface (batched by texture)
//   shadow_draw_calls of which for the sun's shadow map
//   triangles        triangles the cameras' views sent (the shadow map's not counted)
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <ctime>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "core/PrefKeys.h"
#include "core/PrefsStore.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Find.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/gl/GlRenderer.h"
#include "platform/engine/GameObject.h"
#include "driving/MirrorReflection.h"
#include "platform/prefs/MemoryStorage.h"
#include "platform/prefs/PlayerPrefs.h"
#include "scenes/GameScenes.h"
#include "autoplay/DrivingAutoplay.h"
#include "support/DirectedScenes.h"
#include "support/VirtualDisplay.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

// Processor time the whole process has used, every thread.
double ProcessorMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

double Ms(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

class Window {
public:
    Window() {
        if (!std::getenv("DISPLAY")) {
            display_ = std::make_unique<VirtualDisplay>();
            if (display_->name().empty()) throw std::runtime_error(display_->error());
            setenv("DISPLAY", display_->name().c_str(), 1);
        }
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window_ = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
        if (!window_) throw std::runtime_error(SDL_GetError());
        context_ = SDL_GL_CreateContext(window_);
        if (!context_) throw std::runtime_error(SDL_GetError());
        SDL_GL_SetSwapInterval(0);
    }
    ~Window() {
        SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        SDL_Quit();
    }
    void Swap() { SDL_GL_SwapWindow(window_); }

private:
    std::unique_ptr<VirtualDisplay> display_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

enum class Without { Nothing, Scenery, Mirrors };

void TakeAway(Without feature) {
    switch (feature) {
        case Without::Nothing:
            break;
        case Without::Scenery:
            if (engine::Transform* scenery = engine::GameObject::Find("Map")->transform()->Find("Scenery"))
                scenery->gameObject()->SetActive(false);
            break;
        case Without::Mirrors:
            for (MirrorReflection* mirror : engine::FindObjectsOfType<MirrorReflection>()) mirror->gameObject()->SetActive(false);
            break;
    }
}

void BM_WindowFrame(benchmark::State& state) {
    Window window;
    engine::Debug::SetQuiet(true);
    prefs::PlayerPrefs::Install(std::make_shared<prefs::MemoryStorage>());
    PrefsStore::SetInt(PrefKeys::CURRENT_MODE_KEY, 0);
    PrefsStore::SetInt(PrefKeys::FUEL_KEY, 100000);
    {
        engine::Engine engine;
        engine::Screen::SetShownSize(kWidth, kHeight);
        engine::QualitySettings::SetQualityLevel(static_cast<int>(state.range(0)), false);
        engine::QualitySettings::SetAntiAliasing(0);
        gl::GlRenderer renderer(gl::GlRenderer::DefaultFontFiles());
        test_support::RegisterDirectedScenes();
        engine::SceneManager::LoadScene(scenes::GameScenes::kDriving);
        engine.RunFrames(2);
        if (auto* player = engine::FindObjectOfType<autoplay::DrivingAutoplay>()) player->laps = 1000000;
        engine.RunFor(5.0);  // past the opening pause: the car is on the road
        TakeAway(static_cast<Without>(state.range(1)));
        renderer.Render(kWidth, kHeight);  // glyphs and meshes uploaded once
        glFinish();

        double frameMs = 0.0, engineMs = 0.0;
        long frames = 0;
        double cpuMs = 0.0;
        for (auto _ : state) {
            // The baseline first, a frame of the headless game on the same session.
            auto start = std::chrono::steady_clock::now();
            engine.RunFrames(1);
            engineMs += Ms(start);
            start = std::chrono::steady_clock::now();
            const double cpu = ProcessorMs();
            engine.RunFrames(1);
            renderer.Render(kWidth, kHeight);
            glFinish();
            window.Swap();
            cpuMs += ProcessorMs() - cpu;
            frameMs += Ms(start);
            ++frames;
        }
        const double n = frames > 0 ? static_cast<double>(frames) : 1.0;
        state.counters["frame_ms"] = frameMs / n;
        state.counters["engine_ms"] = engineMs / n;
        state.counters["draw_ms"] = (frameMs - engineMs) / n;
        state.counters["cpu_ms"] = cpuMs / n;
        state.counters["draw_calls"] = renderer.lastFrame().drawCalls();
        state.counters["ui_draw_calls"] = renderer.lastFrame().uiDrawCalls;
        state.counters["shadow_draw_calls"] = renderer.lastFrame().shadowMapCalls;
        state.counters["triangles"] = static_cast<double>(renderer.lastFrame().meshCorners / 3);
        engine.Shutdown();
    }
    engine::QualitySettings::ResetState();
    prefs::PlayerPrefs::Install(nullptr);
}
BENCHMARK(BM_WindowFrame)->Args({4, 0})->Args({1, 0})->Args({4, 1})->Args({4, 2})->Unit(benchmark::kMillisecond)->Iterations(120);

}  // namespace
