#pragma once
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/VirtualClock.h"

// A running engine on a virtual clock at 60 frames per second; tests advance it by hand.
class EngineTest : public ::testing::Test {
protected:
    engine::Engine engine;

    void RunFor(double seconds) { engine.RunFor(seconds); }
    void RunFrames(int frames) { engine.RunFrames(frames); }
    engine::GameObject* Make(const std::string& name = "GameObject", engine::Transform* parent = nullptr) {
        return engine::GameObject::Create(name, parent);
    }
};
