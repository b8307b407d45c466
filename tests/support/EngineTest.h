#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/VirtualClock.h"

// A running engine on a virtual clock at 60 frames per second; tests advance it by hand. It runs
// in lockstep, as the game does headless: a scene's content, read on a worker thread, is taken up
// on the frame after the load starts however busy the machine is, so a test sees the same frames.
class EngineTest : public ::testing::Test {
protected:
    engine::Engine engine{engine::Engine::Options{.clock = nullptr, .lockstep = true}};

    void RunFor(double seconds) { engine.RunFor(seconds); }
    void RunFrames(int frames) { engine.RunFrames(frames); }
    // Runs frames until `done` holds. Work on other threads (a web request, a feed being read)
    // takes real time while frames run on the virtual clock, so this waits in real time, frame by
    // frame, for at most `realSeconds`.
    bool RunFramesUntil(const std::function<bool()>& done, double realSeconds = 10.0) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Runs frames until the active scene is the one named.
    bool RunFramesUntilScene(const std::string& name);

    engine::GameObject* Make(const std::string& name = "GameObject", engine::Transform* parent = nullptr) {
        return engine::GameObject::Create(name, parent);
    }
};

#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

inline bool EngineTest::RunFramesUntilScene(const std::string& name) {
    return RunFramesUntil([&] { return engine::SceneManager::GetActiveScene().name() == name; });
}
