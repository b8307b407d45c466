#pragma once
#include <filesystem>
#include <fstream>

#include "platform/input/InputDevice.h"
#include "platform/replay/Recording.h"
#include "platform/replay/RecordingWriter.h"

namespace prefs {
class Storage;
}

// --record FILE: writes the session as it is played, for --replay. The start (seed, calendar,
// the saved state in the data directory) at once; then before each frame its number and time
// step, the shown size and touch support when they change; and at each frame's input phase what
// the input system took from its device, whatever the device (the window's, the scripted
// player's, a test's) and the motion state when it changes.
class SessionRecorder {
public:
    // Throws std::runtime_error naming the file when the recording cannot be written.
    SessionRecorder(const std::filesystem::path& file, const replay::Recording& start);
    ~SessionRecorder();
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

    // The run's start: its seed, calendar and ads, and what the data directory holds now.
    static replay::Recording StartOf(std::uint64_t seed, engine::LocalTime calendarStart, bool adsCloseThemselves,
                                     prefs::Storage& storage, const std::filesystem::path& dataDir);

    // The engine's input system is there to hear.
    void Attach();
    void BeforeFrame(double step);
    // Throws std::runtime_error when the file could not be written in full.
    void Finish();

private:
    std::filesystem::path path_;
    std::ofstream file_;
    replay::RecordingWriter writer_;
    long frame_ = 0;
    int width_ = 0, height_ = 0;
    int touch_ = -1;
    input::MotionState motion_;
};
