#pragma once
#include <filesystem>
#include <memory>

#include "platform/replay/Recording.h"

namespace prefs {
class Storage;
}

// --replay FILE --data-dir DIR: the recorded session played again, headless. The recording is
// read whole and checked before anything starts; the run then starts from its saved state (in
// DIR, which must hold none yet), with its seed and calendar, each frame with its recorded time
// step, shown size and input, and so ends in the recorded run's saved state.
class SessionReplay {
public:
    // Throws replay::RecordingError naming the file and the frame.
    explicit SessionReplay(const std::filesystem::path& file);

    const replay::Recording& recording() const { return *recording_; }

    // Before the settings and the saved state are opened: the recording's store account and
    // settings into DIR. Throws std::runtime_error when DIR holds saved state already.
    void PrepareDataDir(const std::filesystem::path& dir) const;
    // The recorded saved values, once the storage is open. Throws when they cannot be written.
    void WritePrefs(prefs::Storage& storage) const;
    // The engine's input system takes the recorded input.
    void Attach() const;
    // The step of the frame about to run; the shown size it began with is applied.
    double BeforeFrame(long frame);

private:
    std::shared_ptr<const replay::Recording> recording_;
    std::size_t nextScreen_ = 0;
};
