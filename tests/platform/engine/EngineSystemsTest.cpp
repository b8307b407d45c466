#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "support/EngineTest.h"

namespace {

// Records every phase it runs in, and may create another system from inside one, as a sound
// played from a collision callback creates the audio system.
class RecordingSystem : public engine::EngineSystem {
public:
    RecordingSystem(std::string name, std::vector<std::string>& log, int order)
        : name_(std::move(name)), log_(log), order_(order) {}
    void FixedStep(float) override { Record("fixed"); }
    void BeginFrame() override { Record("input"); }
    void Render() override { Record("render"); }
    int Order() const override { return order_; }

    std::function<void()> onRender;

private:
    void Record(const char* phase) {
        log_.push_back(name_ + " " + phase);
        if (std::string(phase) == "render" && onRender) std::exchange(onRender, nullptr)();
    }
    std::string name_;
    std::vector<std::string>& log_;
    int order_;
};

class OtherSystem : public RecordingSystem {
public:
    using RecordingSystem::RecordingSystem;
};

}  // namespace

class EngineSystemsTest : public EngineTest {};

// A system that joins during a phase runs from the next phase on, in its place by order, and
// the lookup that found nothing before finds it at once.
TEST_F(EngineSystemsTest, ASystemAddedDuringAPhaseJoinsFromTheNextPhase) {
    std::vector<std::string> log;
    auto first = std::make_unique<RecordingSystem>("first", log, 10);
    RecordingSystem* firstSystem = first.get();
    engine.AddSystem(std::move(first));
    EXPECT_EQ(engine.GetSystem<OtherSystem>(), nullptr);
    EXPECT_EQ(engine.GetSystem<RecordingSystem>(), firstSystem);

    OtherSystem* added = nullptr;
    firstSystem->onRender = [&] {
        auto other = std::make_unique<OtherSystem>("early", log, 0);
        added = other.get();
        engine.AddSystem(std::move(other));
        EXPECT_EQ(engine.GetSystem<OtherSystem>(), added);
    };
    engine.virtualClock()->SetFrameStep(0.02);
    RunFrames(1);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(log.back(), "first render");  // not "early render": that phase was under way
    EXPECT_EQ(engine.GetSystem<OtherSystem>(), added);
    // Found by its base type too, in order: the earlier one now comes first.
    EXPECT_EQ(engine.GetSystem<RecordingSystem>(), added);

    log.clear();
    RunFrames(1);
    const std::vector<std::string> expected = {"early fixed", "first fixed",  "early input",
                                               "first input", "early render", "first render"};
    EXPECT_EQ(log, expected);
}
