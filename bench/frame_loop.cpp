// The frame loop's own cost: an empty frame, and the cost per component of a frame in which
// every component has an Update.
#include <benchmark/benchmark.h>

#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace {

class Spinner : public engine::Component {
public:
    float angle = 0.0f;
    void Update() override { angle += 1.0f; }
};

void BM_EmptyFrame(benchmark::State& state) {
    engine::Engine engine;
    for (auto _ : state) engine.RunFrames(1);
}
BENCHMARK(BM_EmptyFrame);

void BM_FrameWithUpdatingComponents(benchmark::State& state) {
    engine::Engine engine;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) engine::GameObject::Create("spinner")->AddComponent<Spinner>();
    engine.RunFrames(1);  // Start
    for (auto _ : state) engine.RunFrames(1);
    // Seconds per component update, printed with its unit.
    state.counters["per_component"] = benchmark::Counter(static_cast<double>(count) * state.iterations(),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(10000);

}  // namespace
