// The driving scene as the headless autoplay plays it: scene 1 built from the real content, the
// chosen car driven round the road by the scripted player, at the game's 60 frames per second on
// a virtual clock (a fixed step of 0.02 s runs in five frames out of six).
//
// BM_AutoplaySpeed, one iteration = one second of game time (60 frames). Counter:
//   x_realtime     game seconds per second of real time (target: 100 or more)
//
// BM_FrameCost, one iteration = one second of game time. Counters, per frame, in microseconds:
//   frame_us       the whole frame of scene 1
//   physics_us     the physics world's fixed steps in it (Bullet, the wheels, the contact calls)
//   bare_us        the baseline, measured in the same run: the same road and the same car driven
//                  by the same scripted driver with none of the game on top (no game manager,
//                  screen, fuel, distance, aids or missions); it is the physics step, the
//                  vehicle package's own per-frame work (car controller, wheel models, camera)
//                  and the engine's frame
//   bare_physics_us   the physics world's steps in the baseline
//   game_us        frame_us - bare_us: what the game's logic adds to a frame
//   game_share     game_us / frame_us (target: 0.25 or less)
//   outside_share  (frame_us - physics_us) / frame_us: everything but the physics world's
//                  step, the vehicle package's work included, for comparison
//
// BM_AllocationsPerFrame/free_drive and /missions: heap allocations per frame of the steady
// scene, two minutes of game time, counted by this benchmark's own operator new. Bullet's
// memory comes from the physics module's pool (physics::BulletPool), which refills from
// operator new: what is counted is every block that reaches the heap, a pool refill being one.
// Steady means after the warm-up: the scene's build, its first two frames and the autoplay's
// first 90 s (the opening pause, the car set on the road, the first tank run dry and refilled,
// every list's and pool's first growth) are not counted, since they happen once per scene, not
// per frame. The scripted player's own
// progress line every half minute is switched off: it is the harness, not the game.
// Counters: allocs_per_frame (the frame loop's thread), allocating_frames (share of frames with any),
// labels_changed_per_frame (labels whose text changed, read between frames), and
// beyond_labels_per_frame (per frame, the allocations above that frame's label changes).
// Missions also count the frames of a running mission apart (running_frames, their share, and
// running_beyond_labels_per_frame), past the frame that started it, where its cars and what they
// will need are made, and before the one that judged it; only those are traced.
// Target: 0 in free drive; in a running mission at most one per changed label
// (running_beyond_labels 0).
// other_threads_per_frame: what the process's other threads (the reachability monitor's poll
// once a second of real time, services' own threads) allocated during the same frames, apart,
// since how much of their work falls inside a frame depends on the machine's speed, not the game.
// BRIMVALE_ALLOC_TRACE=1 prints the allocating call stacks at the end of each, every thread's.
//
// BM_CarsDriving/N: the free-drive scene with N cars on the road, the player's and N - 1 AI
// cars round the road's waypoints. Counters: frame_us, us_per_car (frame_us / N).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <execinfo.h>
#include <pthread.h>
#include <memory>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/PrefKeys.h"
#include "core/PrefsStore.h"
#include "missions/Mission.h"
#include "missions/MissionsManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/VirtualClock.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/MemoryStorage.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/AiCarController.h"
#include "platform/vehicle/CarBuilder.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/DriveInput.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleSceneManager.h"
#include "scenes/GameScenes.h"
#include "autoplay/AutoDriver.h"
#include "platform/vehicle/PlayerDriveInput.h"
#include "support/EngineHands.h"
#include "autoplay/DrivingAutoplay.h"
#include "support/DirectedScenes.h"
#include "scenes/content/CarCatalogue.h"
#include "scenes/content/DrivingMap.h"
#include "scenes/driving/MapBuilder.h"

// ---- every heap allocation of the process is counted ----------------------------------------

namespace {
std::atomic<long long> allocations{0};   // by the thread that runs the frames
std::atomic<long long> otherThreads{0};  // by every other thread
// Static initialisation runs on the main thread, which runs the benchmarks' frames.
const pthread_t frameThread = pthread_self();

void CountOne() {
    (pthread_equal(pthread_self(), frameThread) ? allocations : otherThreads).fetch_add(1, std::memory_order_relaxed);
}

// BRIMVALE_ALLOC_TRACE=1: the call stacks that allocate inside the measured frames are kept
// (distinct stacks, with how often each allocated) and written to standard error when the
// benchmark ends, as binary+offset lines for addr2line. Fixed storage: the tracer must not
// allocate itself.
class AllocationTrace {
public:
    static constexpr int kDepth = 28;
    static constexpr int kStacks = 256;

    static AllocationTrace& Get() {
        static AllocationTrace trace;
        return trace;
    }
    bool wanted() const { return wanted_; }
    void Measure(bool on) { measuring_.store(on && wanted_, std::memory_order_relaxed); }
    void Record() {
        if (!measuring_.load(std::memory_order_relaxed) || inside_) return;
        inside_ = true;
        void* frames[kDepth];
        const int depth = backtrace(frames, kDepth);
        while (busy_.test_and_set(std::memory_order_acquire)) {
        }
        Stack* slot = nullptr;
        for (int i = 0; i < used_ && !slot; ++i)
            if (stacks_[i].depth == depth && std::equal(frames, frames + depth, stacks_[i].frames)) slot = &stacks_[i];
        if (!slot && used_ < kStacks) {
            slot = &stacks_[used_++];
            slot->depth = depth;
            std::copy(frames, frames + depth, slot->frames);
        }
        if (slot) ++slot->count;
        busy_.clear(std::memory_order_release);
        inside_ = false;
    }
    void Print(const char* benchmark) {
        if (used_ > 0) dprintf(2, "==== allocating call stacks of %s\n", benchmark);
        for (int i = 0; i < used_; ++i) {
            dprintf(2, "---- %lld allocation(s) from:\n", stacks_[i].count);
            backtrace_symbols_fd(stacks_[i].frames, stacks_[i].depth, 2);
        }
        used_ = 0;
    }

private:
    AllocationTrace() : wanted_(std::getenv("BRIMVALE_ALLOC_TRACE") != nullptr) {
        // The first backtrace loads the unwinder, which allocates: done here, outside the frames.
        void* frames[1];
        if (wanted_) backtrace(frames, 1);
    }
    struct Stack {
        void* frames[kDepth];
        int depth = 0;
        long long count = 0;
    };
    bool wanted_ = false;
    // Every thread's allocations inside the measured frames are traced (they are all counted:
    // a service's own thread allocating while the game runs is the game's too), one at a time.
    std::atomic<bool> measuring_{false};
    std::atomic_flag busy_;
    static thread_local bool inside_;
    int used_ = 0;
    Stack stacks_[kStacks];
};
thread_local bool AllocationTrace::inside_ = false;

void* Counted(std::size_t size) {
    CountOne();
    AllocationTrace::Get().Record();
    return std::malloc(size ? size : 1);
}
void* CountedAligned(std::size_t size, std::align_val_t alignment) {
    CountOne();
    AllocationTrace::Get().Record();
    const auto a = static_cast<std::size_t>(alignment);
    return std::aligned_alloc(a, (size + a - 1) / a * a);
}
void* Required(void* p) {
    if (!p) throw std::bad_alloc();
    return p;
}

}  // namespace

// GCC sees the replaced operator new return what malloc gave and takes free in operator delete
// for a mismatch; here both sides are malloc's.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) { return Required(Counted(size)); }
void* operator new[](std::size_t size) { return Required(Counted(size)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Counted(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Counted(size); }
void* operator new(std::size_t size, std::align_val_t a) { return Required(CountedAligned(size, a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return Required(CountedAligned(size, a)); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

constexpr int kFramesPerSecond = 60;
// Past the autoplay's opening pause: the car is on the road.
constexpr double kWarmUp = 5.0;
// For the allocation counts: past the first tank too, so the first time the car runs dry and is
// refilled (its screen, its presses, the lists they first fill) happens before the count.
constexpr double kFirstTank = 90.0;

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

class DrivingSession {
public:
    // Mode 0 is free drive, 1 the missions.
    explicit DrivingSession(int mode = 0, double warmUp = kWarmUp) {
        engine::Debug::SetQuiet(true);
        prefs::PlayerPrefs::Install(std::make_shared<prefs::MemoryStorage>());
        // Cans enough that the session never leaves the road for the garage.
        PrefsStore::SetInt(PrefKeys::CURRENT_MODE_KEY, mode);
        PrefsStore::SetInt(PrefKeys::FUEL_KEY, 100000);
        test_support::RegisterDirectedScenes();
        engine::SceneManager::LoadScene(scenes::GameScenes::kDriving);
        engine_.RunFrames(2);
        if (auto* player = engine::FindObjectOfType<autoplay::DrivingAutoplay>()) {
            player->laps = 1000000;
            // The scripted player's own progress line every half minute is the harness talking,
            // not the game: it is left out of what is measured.
            player->reportEvery = 1e9f;
        }
        engine_.RunFor(warmUp);
        // So is its line at every lap, which it hears from the driver once it drives.
        if (auto* driver = engine::FindObjectOfType<autoplay::AutoDriver>()) driver->OnLap.RemoveAllListeners();
    }
    ~DrivingSession() {
        engine_.Shutdown();
        prefs::PlayerPrefs::Install(nullptr);
    }
    engine::Engine& engine() { return engine_; }

private:
    engine::Engine engine_;
};

// The same road and car as scene 1's first car, the same driver and the package's camera, and
// nothing of the game.
class BareDrive {
public:
    BareDrive() {
        engine::Debug::SetQuiet(true);
        const scenes::MapBuilder::Map map = scenes::MapBuilder::Build(scenes::DrivingMap::Load(scenes::DrivingMap::DefaultFile()));
        const scenes::CarCatalogue cars = scenes::CarCatalogue::Load(scenes::CarCatalogue::DefaultFile());
        const scenes::CarCatalogue::Driving d = cars.ok() && !cars.cars().empty() ? cars.cars()[0].driving
                                                                                 : scenes::CarCatalogue::Driving{};
        engine::GameObject* car = vehicle::CarBuilder::Build(
            {.maxSpeed = d.basicSpeed, .engineTorque = d.basicTorque, .brakeTorque = d.basicBrake});
        car->transform()->SetPositionAndRotation(map.spawnPoint->transform()->position(),
                                                 map.spawnPoint->transform()->rotation());
        engine::GameObject* eye = engine::GameObject::Create("Main Camera");
        eye->AddComponent<engine::Camera>();
        eye->AddComponent<vehicle::VehicleCamera>();
        // The player's controls read the pad the driver drives through, as in the scene.
        engine::GameObject::Create("PlayerControls")->AddComponent<vehicle::PlayerDriveInput>();
        auto* driver = engine::GameObject::Create("Driver")->AddComponent<autoplay::AutoDriver>();
        driver->hand = test_support::EngineHands();
        std::vector<engine::Vector3> route;
        for (const auto& w : map.waypoints) route.push_back(w->transform()->position());
        engine_.RunFrames(1);
        driver->FollowRoute(route, true);
        engine_.RunFor(kWarmUp);
    }
    ~BareDrive() {
        engine_.Shutdown();
        vehicle::DriveInput::Player().Release();
    }
    engine::Engine& engine() { return engine_; }

private:
    engine::Engine engine_;
};

void BM_AutoplaySpeed(benchmark::State& state) {
    DrivingSession session;
    double real = 0.0, game = 0.0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        const double before = session.engine().clock().Now();
        session.engine().RunFrames(kFramesPerSecond);
        game += session.engine().clock().Now() - before;
        real += Seconds(begin);
    }
    state.counters["x_realtime"] = real > 0.0 ? game / real : 0.0;
}
BENCHMARK(BM_AutoplaySpeed)->Unit(benchmark::kMillisecond);

struct SceneFrame {
    double frame = 0.0;    // seconds per frame
    double physics = 0.0;  // of which the physics world's steps
};

// The bare drive over `frames` frames.
SceneFrame BareFrame(int frames) {
    BareDrive bare;
    physics::PhysicsWorld& world = physics::PhysicsWorld::Get();
    world.ResetStats();
    const auto begin = std::chrono::steady_clock::now();
    bare.engine().RunFrames(frames);
    return {Seconds(begin) / frames, world.stats().totalSeconds / frames};
}

SceneFrame SessionFrame(int frames) {
    DrivingSession session;
    physics::PhysicsWorld& world = physics::PhysicsWorld::Get();
    world.ResetStats();
    const auto begin = std::chrono::steady_clock::now();
    session.engine().RunFrames(frames);
    return {Seconds(begin) / frames, world.stats().totalSeconds / frames};
}

void BM_FrameCost(benchmark::State& state) {
    // The scene and its baseline take turns, each for half a minute of game time, and the best
    // round of each is kept: a busy machine only ever makes a round slower, and measuring them
    // apart in time would let the load of the moment decide the share.
    constexpr int kRoundFrames = 30 * kFramesPerSecond;
    SceneFrame bareBest{1e9, 0.0}, scene{1e9, 0.0};
    for (auto _ : state) {
        const SceneFrame bareRound = BareFrame(kRoundFrames);
        if (bareRound.frame < bareBest.frame) bareBest = bareRound;
        const SceneFrame round = SessionFrame(kRoundFrames);
        if (round.frame < scene.frame) scene = round;
    }
    const double bare = bareBest.frame;
    state.counters["frame_us"] = scene.frame * 1e6;
    state.counters["physics_us"] = scene.physics * 1e6;
    state.counters["bare_us"] = bare * 1e6;
    state.counters["bare_physics_us"] = bareBest.physics * 1e6;
    state.counters["game_us"] = (scene.frame - bare) * 1e6;
    state.counters["game_share"] = scene.frame > 0.0 ? (scene.frame - bare) / scene.frame : 0.0;
    state.counters["outside_share"] = scene.frame > 0.0 ? (scene.frame - scene.physics) / scene.frame : 0.0;
}
BENCHMARK(BM_FrameCost)->Unit(benchmark::kMillisecond)->Iterations(5);

// How many labels of the scene show another text than after the last look. Looked at between
// frames, outside the counted span (its own copies allocate).
class LabelWatch {
public:
    int Changed() {
        int changed = 0;
        std::unordered_map<uint64_t, std::string> now;
        for (ui::Text* label : engine::FindObjectsOfType<ui::Text>(true)) {
            auto before = shown_.find(label->GetInstanceID());
            if (before != shown_.end() && before->second != label->text) ++changed;
            now.emplace(label->GetInstanceID(), label->text);
        }
        shown_ = std::move(now);
        return changed;
    }

private:
    std::unordered_map<uint64_t, std::string> shown_;  // by instance id: a label made later is new, not changed
};

// Whether a mission is under way: started (its start point off again) and not yet judged.
bool MissionRunning() {
    auto* manager = engine::FindObjectOfType<MissionsManager>();
    Mission* m = manager ? manager->CurrentMissionRecord() : nullptr;
    return m && m->MissionAlive && m->StartPoint && !m->StartPoint->activeSelf();
}

void BM_AllocationsPerFrame(benchmark::State& state, int mode, const char* name) {
    DrivingSession session(mode, kFirstTank);
    LabelWatch labels;
    labels.Changed();
    long long frames = 0, counted = 0, allocating = 0, changedLabels = 0, beyondLabels = 0;
    long long runningFrames = 0, runningBeyondLabels = 0, elsewhere = 0;
    bool wasRunning = mode == 1 && MissionRunning();
    AllocationTrace& trace = AllocationTrace::Get();
    for (auto _ : state) {
        for (int i = 0; i < kFramesPerSecond; ++i) {
            const long long before = allocations.load(std::memory_order_relaxed);
            const long long othersBefore = otherThreads.load(std::memory_order_relaxed);
            // Missions: only the frames of a running mission are traced, which must be clean.
            trace.Measure(mode != 1 || wasRunning);
            session.engine().RunFrames(1);
            trace.Measure(false);
            const long long made = allocations.load(std::memory_order_relaxed) - before;
            elsewhere += otherThreads.load(std::memory_order_relaxed) - othersBefore;
            state.PauseTiming();  // the looks at the labels and the mission are the benchmark's
            const int changed = labels.Changed();
            const bool running = mode == 1 && MissionRunning();
            state.ResumeTiming();
            counted += made;
            allocating += made > 0 ? 1 : 0;
            changedLabels += changed;
            beyondLabels += std::max(0LL, made - changed);
            // A frame in which the mission ran from start to end: not the one that started it
            // (its cars and what they need are made then) nor the one that judged it.
            if (wasRunning && running) {
                ++runningFrames;
                runningBeyondLabels += std::max(0LL, made - changed);
            }
            wasRunning = running;
            ++frames;
        }
    }
    const auto perFrame = [frames](long long n) { return static_cast<double>(n) / static_cast<double>(frames); };
    state.counters["allocs_per_frame"] = perFrame(counted);
    state.counters["allocating_frames"] = perFrame(allocating);
    state.counters["labels_changed_per_frame"] = perFrame(changedLabels);
    state.counters["beyond_labels_per_frame"] = perFrame(beyondLabels);
    state.counters["other_threads_per_frame"] = perFrame(elsewhere);
    if (mode == 1) {
        state.counters["running_frames"] = perFrame(runningFrames);
        state.counters["running_beyond_labels_per_frame"] =
            runningFrames > 0 ? static_cast<double>(runningBeyondLabels) / static_cast<double>(runningFrames) : 0.0;
    }
    trace.Print(name);
}
// Two minutes of game time: in missions mode the scripted player meets, accepts and drives missions.
BENCHMARK_CAPTURE(BM_AllocationsPerFrame, free_drive, 0, "free_drive")->Unit(benchmark::kMillisecond)->Iterations(120);
BENCHMARK_CAPTURE(BM_AllocationsPerFrame, missions, 1, "missions")->Unit(benchmark::kMillisecond)->Iterations(120);

// N - 1 AI cars spread round the road behind the spawn point, each driving the road's waypoints.
void AddTraffic(int cars) {
    engine::GameObject* waypointsRoot = engine::GameObject::Find("Waypoints");
    if (!waypointsRoot || cars <= 0) return;
    engine::Transform* road = waypointsRoot->transform();
    const int count = road->childCount();
    std::vector<engine::Ref<engine::GameObject>> waypoints;
    for (int i = 0; i < count; ++i) waypoints.emplace_back(road->GetChild(i)->gameObject());
    engine::GameObject* traffic = engine::GameObject::Create("Traffic");
    for (int i = 0; i < cars; ++i) {
        const int at = (i * count) / cars;
        engine::GameObject* car = vehicle::CarBuilder::Build({.name = "Traffic car", .ai = true}, traffic->transform());
        engine::Transform* from = road->GetChild(at);
        engine::Transform* to = road->GetChild((at + 1) % count);
        car->transform()->SetPositionAndRotation(
            from->position() + engine::Vector3{0.0f, 0.5f, 0.0f},
            engine::Quaternion::LookRotation(to->position() - from->position(), engine::Vector3::up()));
        auto* ai = car->GetComponentInChildren<vehicle::AiCarController>();
        ai->waypoints = waypoints;
        ai->currentWaypoint = (at + 1) % count;
    }
}

void BM_CarsDriving(benchmark::State& state) {
    const int cars = static_cast<int>(state.range(0));
    DrivingSession session;
    AddTraffic(cars - 1);
    session.engine().RunFor(kWarmUp);
    double best = 1e9;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        session.engine().RunFrames(10 * kFramesPerSecond);
        best = std::min(best, Seconds(begin) / (10 * kFramesPerSecond));
    }
    state.counters["frame_us"] = best * 1e6;
    state.counters["us_per_car"] = best * 1e6 / cars;
}
BENCHMARK(BM_CarsDriving)->Arg(1)->Arg(10)->Arg(30)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
