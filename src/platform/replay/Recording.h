#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/CalendarClock.h"
#include "platform/input/InputDevice.h"
#include "platform/input/InputEvent.h"

namespace replay {

// A played session as `--record` writes it and `--replay` plays it again: how the run began (its
// seed, its calendar, the saved state it started from) and, frame by frame, its time step and
// what the input system took from its device. Frames count from 1, as Time::frameCount does.
struct Recording {
    static constexpr int kVersion = 1;

    // One saved value as the storage lists it (prefs::Storage::Keys): type "int", "float" or
    // "string", the value as text that reads back exactly.
    struct SavedValue {
        std::string key;
        std::string type;
        std::string text;
        bool operator==(const SavedValue&) const = default;
    };
    struct Input {
        long frame = 0;
        input::InputEvent event;
    };
    struct Motion {
        long frame = 0;  // from this frame on
        input::MotionState state;
    };
    struct Screen {
        long frame = 0;  // from this frame on
        int width = 0, height = 0;
    };
    struct TouchSupport {
        long frame = 0;  // from this frame on
        bool supported = true;
    };

    std::uint64_t seed = 0;
    engine::LocalTime calendarStart{};
    bool adsCloseThemselves = true;
    std::vector<SavedValue> prefs;
    std::optional<std::string> storeImage;  // the store's account file, byte for byte
    std::optional<std::string> settings;    // the data directory's settings.json
    std::vector<double> steps;              // steps[i]: the time step of frame i + 1
    std::vector<Input> inputs;              // in frame order, as taken
    std::vector<Motion> motions;
    std::vector<Screen> screens;
    std::vector<TouchSupport> touchSupport;

    long frames() const { return static_cast<long>(steps.size()); }
};

}  // namespace replay
