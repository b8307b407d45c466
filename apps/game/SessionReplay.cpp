/*
 * Feeds a recorded session back into the engine, from its saved state to each frame's step.
 * PrepareDataDir comes before the storage is opened, WritePrefs after, and Attach gives the input
 * system a device that shares the same recording. BeforeFrame then supplies size and step for one
 * frame at a time.
 */
#include "SessionReplay.h"

#include <charconv>
#include <fstream>
#include <stdexcept>

#include "platform/engine/Screen.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/Storage.h"
#include "platform/replay/DatabaseImage.h"
#include "platform/replay/RecordingReader.h"
#include "platform/replay/ReplayDevice.h"

namespace {

// All three are checked, though the preferences are written later, through the open storage.
constexpr const char* kSavedFiles[] = {"prefs.sqlite3", "store.sqlite3", "settings.json"};

// The reader has checked that each text reads as its type.
prefs::Value ValueOf(const replay::Recording::SavedValue& saved) {
    if (saved.type == "int") return static_cast<std::int32_t>(std::stol(saved.text));
    if (saved.type == "float") {
        float value = 0;
        std::from_chars(saved.text.data(), saved.text.data() + saved.text.size(), value);
        return value;
    }
    return saved.text;
}

}  // namespace

SessionReplay::SessionReplay(const std::filesystem::path& file)
    : recording_(std::make_shared<replay::Recording>(replay::RecordingReader::ReadFile(file))) {}

void SessionReplay::PrepareDataDir(const std::filesystem::path& dir) const {
    // Every name is checked before the first write, so a refused directory is left as it was.
    for (const char* name : kSavedFiles) {
        std::error_code ec;
        if (std::filesystem::exists(dir / name, ec))
            throw std::runtime_error("the replay starts from the recording's saved state, but " + dir.string() +
                                     " holds saved data already (" + name + "); give it an empty directory");
    }
    if (recording_->storeImage) replay::DatabaseImage::Write(dir / "store.sqlite3", *recording_->storeImage);
    if (recording_->settings) {
        std::ofstream out(dir / "settings.json", std::ios::binary);
        out << *recording_->settings;
        // Flushed here because a failure while the stream is being destroyed would go unnoticed.
        if (!out.flush()) throw std::runtime_error((dir / "settings.json").string() + " cannot be written");
    }
}

void SessionReplay::WritePrefs(prefs::Storage& storage) const {
    prefs::Storage::Batch batch;
    for (const replay::Recording::SavedValue& saved : recording_->prefs) batch.emplace_back(saved.key, ValueOf(saved));
    if (!batch.empty() && !storage.WriteBatch(batch))
        throw std::runtime_error("the recording's saved values could not be written");
}

void SessionReplay::Attach() const {
    input::InputSystem::Get().SetDevice(std::make_unique<replay::ReplayDevice>(recording_));
}

// Frames must come in rising order, as nextScreen_ only moves forward. With sizes recorded at
// frames 1 and 40, frame 39 still uses the first and frame 40 moves on to the second.
double SessionReplay::BeforeFrame(long frame) {
    // The size the recorded run's screen had as this frame began, set again each frame as a
    // window does: whatever the game asked for meanwhile, the window's size is what was shown.
    const auto& screens = recording_->screens;
    while (nextScreen_ < screens.size() && screens[nextScreen_].frame <= frame) ++nextScreen_;
    if (nextScreen_ > 0) engine::Screen::SetShownSize(screens[nextScreen_ - 1].width, screens[nextScreen_ - 1].height);
    // Frames count from 1 and steps from 0, so frame 1 takes steps[0]; a frame beyond the
    // recording throws std::out_of_range.
    return recording_->steps.at(static_cast<std::size_t>(frame - 1));
}
