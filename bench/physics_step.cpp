// Cost of the fixed step of a driving world: 30 cars on four wheels each, driving round in
// circles among 500 static boxes on a large ground. Every frame of the virtual clock runs exactly
// one fixed step, so the time per iteration is one step (plus the little the frame does besides:
// the cars put their wheel models on their wheels).
//
// Counters, per step, in microseconds:
//   physics_us  the physics world's FixedStep (sync in, Bullet, sync out, contacts, calls)
//   bullet_us   inside Bullet's stepSimulation, the wheels included
//   wheels_us   the wheels (our suspension and tyres, in Bullet's step)
// and the shares of the whole step spent outside Bullet's stepSimulation (outside_step), and
// outside Bullet's own work when the wheels count as ours (outside_bullet).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/engine/VirtualClock.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/vehicle/CarBuilder.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/DriveInput.h"

namespace {

constexpr int kCars = 30;
constexpr int kBoxes = 500;

// A small fixed generator, so every run builds the same world.
class Dice {
public:
    float Next(float lo, float hi) {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return lo + (hi - lo) * static_cast<float>(state_ >> 40) / static_cast<float>(1ull << 24);
    }

private:
    uint64_t state_ = 0x2545F4914F6CDD1Dull;
};

class DrivingWorld {
public:
    DrivingWorld() {
        engine::Debug::SetQuiet(true);
        engine_.virtualClock()->SetFrameStep(0.02);
        engine::GameObject* ground = engine::GameObject::Create("Ground");
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<physics::BoxCollider>()->SetSize({2000, 1, 2000});

        Dice dice;
        engine::GameObject* props = engine::GameObject::Create("Props");
        for (int i = 0; i < kBoxes; ++i) {
            engine::GameObject* box = engine::GameObject::Create("Box", props->transform());
            const engine::Vector3 size{dice.Next(1, 4), dice.Next(1, 3), dice.Next(1, 4)};
            box->transform()->SetPosition({dice.Next(-450, 450), size.y * 0.5f, dice.Next(-450, 450)});
            box->transform()->SetRotation(engine::Quaternion::Euler(0, dice.Next(0, 90), 0));
            box->AddComponent<physics::BoxCollider>()->SetSize(size);
        }
        engine::GameObject* traffic = engine::GameObject::Create("Cars");
        for (int i = 0; i < kCars; ++i) {
            engine::GameObject* car = vehicle::CarBuilder::Build({.name = "Car"}, traffic->transform());
            car->transform()->SetPosition({-375.0f + 150.0f * (i % 6), 0.4f, -300.0f + 150.0f * (i / 6)});
        }
        // Every car follows the player's controls: round and round, not too fast.
        vehicle::DriveInput& input = vehicle::DriveInput::Player();
        input.throttle = 0.7f;
        input.steering = 0.25f;
        engine_.RunFrames(250);
        physics::PhysicsWorld::Get().ResetStats();
    }
    ~DrivingWorld() { engine::Debug::SetQuiet(false); }

    void Step() { engine_.RunFrames(1); }
    const physics::PhysicsWorld::StepStats& stats() const { return physics::PhysicsWorld::Get().stats(); }

private:
    engine::Engine engine_;
};

void BM_FixedStep_30Cars_500Boxes(benchmark::State& state) {
    DrivingWorld world;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) world.Step();
    const double whole = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    const auto& s = world.stats();
    const double steps = static_cast<double>(s.steps);
    if (steps == 0 || whole <= 0) return;
    state.counters["step_us"] = whole / steps * 1e6;
    state.counters["physics_us"] = s.totalSeconds / steps * 1e6;
    state.counters["bullet_us"] = s.bulletSeconds / steps * 1e6;
    state.counters["wheels_us"] = s.wheelSeconds / steps * 1e6;
    state.counters["outside_step"] = 1.0 - s.bulletSeconds / whole;
    state.counters["outside_bullet"] = 1.0 - (s.bulletSeconds - s.wheelSeconds) / whole;
}
BENCHMARK(BM_FixedStep_30Cars_500Boxes)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace
