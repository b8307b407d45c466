/*
 * Streams a session to a file as it happens, so that it can be replayed frame by frame. The
 * constructor writes the starting state, Attach hooks the input system, BeforeFrame runs ahead of
 * each engine frame and Finish closes the file. Frame lines and input lines reach the same writer
 * by two routes, and the frame number ties them together. Sizes, touch support and motion are
 * remembered so that only changes are written.
 */
#include "SessionRecorder.h"

#include <stdexcept>

#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/Storage.h"
#include "platform/replay/DatabaseImage.h"

namespace {

bool operator!=(const input::MotionState& a, const input::MotionState& b) {
    // Compared exactly, without tolerance; a field left out here could change without being
    // recorded.
    return a.acceleration.x != b.acceleration.x || a.acceleration.y != b.acceleration.y ||
           a.acceleration.z != b.acceleration.z || a.hasGyroscope != b.hasGyroscope || a.attitude.x != b.attitude.x ||
           a.attitude.y != b.attitude.y || a.attitude.z != b.attitude.z || a.attitude.w != b.attitude.w;
}

std::optional<std::string> FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A missing file gives no value, while an empty one gives an empty string, so a replay can
    // tell the two apart.
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

SessionRecorder::SessionRecorder(const std::filesystem::path& file, const replay::Recording& start)
    : path_(file), file_(file, std::ios::binary | std::ios::trunc), writer_(file_) {
    if (!file_) throw std::runtime_error("the recording " + file.string() + " cannot be written");
    writer_.Start(start);
}

SessionRecorder::~SessionRecorder() {
    // The hook set by Attach holds this object's address, so it must be gone before the object is;
    // the input system may already have ended.
    if (input::InputSystem* system = input::InputSystem::Find()) system->SetDrained(nullptr);
}

replay::Recording SessionRecorder::StartOf(std::uint64_t seed, engine::LocalTime calendarStart, bool adsCloseThemselves,
                                           prefs::Storage& storage, const std::filesystem::path& dataDir) {
    replay::Recording start;
    start.seed = seed;
    start.calendarStart = calendarStart;
    start.adsCloseThemselves = adsCloseThemselves;
    for (const prefs::KeyInfo& info : storage.Keys())
        start.prefs.push_back({info.key, prefs::Storage::TypeName(info.type), info.text});
    start.storeImage = replay::DatabaseImage::Of(dataDir / "store.sqlite3");
    start.settings = FileText(dataDir / "settings.json");
    return start;
}

void SessionRecorder::Attach() {
    input::InputSystem::Get().SetDrained(
        [this](const std::vector<input::InputEvent>& events, const input::MotionState& motion) {
            const long frame = static_cast<long>(engine::Time::frameCount());
            // motion_ starts at its default, so a device that keeps reporting the default state
            // adds no motion lines.
            if (motion != motion_) {
                motion_ = motion;
                writer_.Motion(frame, motion);
            }
            for (const input::InputEvent& e : events) writer_.Input(frame, e);
        });
}

void SessionRecorder::BeforeFrame(double step) {
    // The engine has not counted the coming frame yet: with frameCount() at 0, this writes frame
    // 1.
    frame_ = static_cast<long>(engine::Time::frameCount()) + 1;
    writer_.Frame(frame_, step);
    if (engine::Screen::width() != width_ || engine::Screen::height() != height_) {
        width_ = engine::Screen::width();
        height_ = engine::Screen::height();
        writer_.Screen(frame_, width_, height_);
    }
    // touch_ starts at -1, which matches neither 0 nor 1, so the first frame always records touch
    // support.
    if (const int touch = input::Input::touchSupported() ? 1 : 0; touch != touch_) {
        touch_ = touch;
        writer_.TouchSupported(frame_, touch == 1);
    }
}

void SessionRecorder::Finish() {
    writer_.End(frame_);
    // Closing flushes what is still buffered, so the check comes after it to catch a late write
    // failure too.
    file_.close();
    if (!file_) throw std::runtime_error("the recording " + path_.string() + " could not be written in full");
}
