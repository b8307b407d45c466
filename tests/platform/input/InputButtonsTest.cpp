/*
 * Checks how presses, releases, pointer moves and touches become per-frame button state, axis
 * values and pointer-down calls. Input is queued on a device first, and running a frame lets the
 * input system take it. Results are then read from Input directly or from a component: ButtonProbe
 * samples the state in its Update, and PressWatcher is called through Input::OnPointerDown. The
 * last tests swap the device and the engine, to show which state outlives each of them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "InputTestSupport.h"
#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"

using input::Input;
using input::KeyCode;

namespace {

// What Update saw of one button, frame by frame: "D" down, "H" held, "U" up.
class ButtonProbe : public engine::Component {
public:
    // Must be set before the first Update, because calling an empty std::function throws.
    std::function<bool()> held, down, up;
    std::vector<std::string> frames;
    void Update() override {
        std::string f;
        if (down()) f += "D";
        if (held()) f += "H";
        if (up()) f += "U";
        // A frame with nothing to report still adds an empty string, so the index in frames is the
        // number of the frame.
        frames.push_back(f);
    }
};

// Bundles the calls for one kind of button, so that the same test body runs for a key and for a
// mouse button.
struct Button {
    const char* what;
    std::function<void(input::SimulatedInput&)> press, release;
    std::function<bool()> held, down, up;
};

std::vector<Button> Buttons() {
    return {
        {"key", [](auto& s) { s.PressKey(KeyCode::Space); }, [](auto& s) { s.ReleaseKey(KeyCode::Space); },
         [] { return Input::GetKey(KeyCode::Space); }, [] { return Input::GetKeyDown(KeyCode::Space); },
         [] { return Input::GetKeyUp(KeyCode::Space); }},
        {"mouse button", [](auto& s) { s.PressMouseButton(1); }, [](auto& s) { s.ReleaseMouseButton(1); },
         [] { return Input::GetMouseButton(1); }, [] { return Input::GetMouseButtonDown(1); },
         [] { return Input::GetMouseButtonUp(1); }},
    };
}

using Frames = std::vector<std::string>;

class InputButtonsTest : public InputTest {
protected:
    // Adds a new probe on each call. The functions are assigned before the frame runs, and that
    // frame's entry is cleared, so frames starts with the first one the test runs itself. The
    // button must be up when this is called.
    ButtonProbe* Probe(const Button& b) {
        auto* p = Make("probe")->AddComponent<ButtonProbe>();
        p->held = b.held;
        p->down = b.down;
        p->up = b.up;
        RunFrames(1);  // Start, then a frame with nothing pressed
        p->frames.clear();
        return p;
    }
};

TEST_F(InputButtonsTest, DownAndUpHoldForExactlyOneFrame) {
    for (const Button& b : Buttons()) {
        SCOPED_TRACE(b.what);
        ButtonProbe* p = Probe(b);
        b.press(sim);
        RunFrames(3);
        b.release(sim);
        RunFrames(2);
        // The press shows as down and held in the same frame, while the release frame is up but no
        // longer held.
        EXPECT_EQ(p->frames, (Frames{"DH", "H", "H", "U", ""}));
    }
}

TEST_F(InputButtonsTest, APressAndReleaseWithinOneFrameAreBothSeen) {
    for (const Button& b : Buttons()) {
        SCOPED_TRACE(b.what);
        ButtonProbe* p = Probe(b);
        b.press(sim);
        b.release(sim);
        b.press(sim);
        RunFrames(4);
        // A button changes at most once per frame, and changes that don't fit wait for the next
        // one. The press, release and press queued together therefore take frames 1, 2 and 3, and
        // frame 4 just holds.
        EXPECT_EQ(p->frames, (Frames{"DH", "U", "DH", "H"}));
        // The frame after the release uses up its "U", so the next button starts from rest.
        b.release(sim);
        RunFrames(1);
    }
}

TEST_F(InputButtonsTest, RepeatedPressesOfAHeldButtonDoNotPressItAgain) {
    sim.PressKey(KeyCode::W);
    RunFrames(1);
    sim.PressKey(KeyCode::W);  // the keyboard's auto-repeat
    RunFrames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    EXPECT_TRUE(Input::anyKey());
    // The repeated press is dropped because W is already held, so it doesn't count as a new press
    // here either.
    EXPECT_FALSE(Input::anyKeyDown());
}

// R is released while LeftShift stays down, so the release must show on R alone.
TEST_F(InputButtonsTest, KeysAreIndependentOfEachOther) {
    sim.PressKey(KeyCode::LeftShift);
    sim.PressKey(KeyCode::R);
    RunFrames(1);
    sim.ReleaseKey(KeyCode::R);
    RunFrames(1);
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftShift));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::LeftShift));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::R));
    EXPECT_FALSE(Input::GetKey(KeyCode::Alpha1));
}

// Numbers outside the tables must be ignored both when they are pressed and when they are asked
// for. The final anyKeyDown shows that they don't count as some key being pressed.
TEST_F(InputButtonsTest, ButtonsOutsideTheTablesReadAsNotPressed) {
    sim.PressMouseButton(7);
    sim.PressMouseButton(-1);
    sim.PressKey(KeyCode::None);
    sim.PressKey(static_cast<KeyCode>(999));
    RunFrames(1);
    EXPECT_FALSE(Input::GetMouseButton(7));
    EXPECT_FALSE(Input::GetMouseButtonDown(-1));
    EXPECT_FALSE(Input::GetKey(KeyCode::None));
    EXPECT_FALSE(Input::GetKey(static_cast<KeyCode>(999)));
    EXPECT_FALSE(Input::anyKeyDown());
}

TEST_F(InputButtonsTest, ThePointerPositionAndItsAxesFollowThePointer) {
    sim.MovePointer({100, 50});  // the first report only places the pointer
    RunFrames(1);
    EXPECT_EQ(Input::mousePosition(), (engine::Vector3{100, 50, 0}));
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);

    sim.MovePointer({110, 40});
    sim.MovePointer({130, 45});
    RunFrames(1);
    EXPECT_EQ(Input::mousePosition(), (engine::Vector3{130, 45, 0}));
    // Both moves fall in one frame and add up: x goes from 100 to 130 and y from 50 to 45. The
    // axes scale this by 0.1, giving 3.0 and -0.5.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse Y"), -0.5f);
    RunFrames(1);
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);

    sim.Scroll(2.0f);
    RunFrames(1);
    // The axis scales the wheel by 0.1 as well, while mouseScrollDelta keeps the 2 as it was
    // reported.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.2f);
    EXPECT_EQ(Input::mouseScrollDelta(), (engine::Vector2{0, 2}));
    RunFrames(1);
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);
}

// Records each pointer-down with what Input reported at that moment.
class PressWatcher : public engine::Component {
public:
    std::vector<engine::Vector3> at;
    bool downSeen = false;
    void OnPress(engine::Vector3 p) {
        at.push_back(p);
        // Read inside the callback, since looking after the frame wouldn't show whether the state
        // was already set when the call came. Each press overwrites it, so it tells about the
        // latest one.
        downSeen = Input::GetMouseButtonDown(0) || Input::touchCount() > 0;
    }
};

class PointerDownTest : public InputTest {
protected:
    // Made while the fixture is being constructed, so it exists by the time SetUp subscribes it.
    PressWatcher* watcher = Make("watcher")->AddComponent<PressWatcher>();
    void SetUp() override { Input::OnPointerDown.Subscribe(watcher, &PressWatcher::OnPress); }
    // OnPointerDown is shared by all tests, so a subscription left behind would still point at
    // this watcher after it is gone.
    void TearDown() override { Input::OnPointerDown.Unsubscribe(watcher, &PressWatcher::OnPress); }
};

TEST_F(PointerDownTest, EveryPrimaryPressAndFingerDownIsAnnouncedWithItsScreenPosition) {
    sim.MovePointer({10, 20});
    sim.PressMouseButton(0);
    sim.PressMouseButton(1);  // not the primary button
    RunFrames(1);
    ASSERT_EQ(watcher->at.size(), 1u);
    EXPECT_EQ(watcher->at[0], (engine::Vector3{10, 20, 0}));
    EXPECT_TRUE(watcher->downSeen);  // the frame's state is settled before it is announced

    RunFrames(1);  // holding is not pressing again
    sim.BeginTouch(0, {300, 400});
    sim.BeginTouch(1, {500, 600});
    RunFrames(1);
    // The two fingers are announced separately, in the order they went down, and the mouse button
    // still held from the first frame adds nothing.
    EXPECT_EQ(watcher->at, (std::vector<engine::Vector3>{{10, 20, 0}, {300, 400, 0}, {500, 600, 0}}));
}

TEST_F(PointerDownTest, APressWaitingForTheNextFrameKeepsWhereItHappened) {
    sim.MovePointer({1, 1});
    sim.PressMouseButton(0);
    sim.ReleaseMouseButton(0);
    sim.MovePointer({2, 2});
    sim.PressMouseButton(0);
    // The second press has to wait for the release, so it comes two frames after the first. Each
    // call must carry the position at its own press: using the pointer's latest place would report
    // {2, 2} twice.
    RunFrames(3);
    EXPECT_EQ(watcher->at, (std::vector<engine::Vector3>{{1, 1, 0}, {2, 2, 0}}));
}

// A device of a front end: it hands over what it was given, once.
class ScriptedDevice final : public input::InputDevice {
public:
    std::vector<input::InputEvent> next;
    // The exchange leaves next empty, so the same events aren't handed over again in the following
    // frame.
    std::vector<input::InputEvent> TakeEvents() override { return std::exchange(next, {}); }
    input::MotionState motion() const override {
        input::MotionState m;
        // The x of 0.5 differs from the 0 of the simulated device lying flat, which lets the test
        // tell whose motion is read.
        m.acceleration = {0.5f, 0, -1};
        return m;
    }
    bool touchSupported() const override { return false; }
};

TEST_F(InputTest, AFrontEndDeviceReplacesTheSimulatedOne) {
    auto device = std::make_unique<ScriptedDevice>();
    // Kept because the input system takes over the device. It is used only while that device is
    // plugged in, before SetDevice(nullptr).
    ScriptedDevice* raw = device.get();
    input::InputSystem::Get().SetDevice(std::move(device));
    raw->next.push_back(input::InputEvent::Key(input::InputEvent::Type::KeyDown, KeyCode::Escape));
    sim.PressKey(KeyCode::Return);  // not read while another device is plugged in
    RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Return));
    EXPECT_FALSE(Input::touchSupported());
    EXPECT_EQ(Input::acceleration().x, 0.5f);

    // A null device brings the simulated one back. The Return press queued there in the meantime
    // wasn't lost and arrives as a new press, while Escape shows that held keys belong to the
    // input system and not to a device.
    input::InputSystem::Get().SetDevice(nullptr);
    RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));  // nothing released it
}

// The inner scope destroys the first engine while A is still held. The second engine runs no frame
// before the check, so the state must already be clear when it is created.
TEST(InputRun, StateStartsAfreshWithEachEngine) {
    {
        engine::Engine first;
        input::InputSystem::Get().simulated().PressKey(KeyCode::A);
        first.RunFrames(1);
        ASSERT_TRUE(Input::GetKey(KeyCode::A));
    }
    engine::Engine second;
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
}

}  // namespace
