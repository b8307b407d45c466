#pragma once
#include <filesystem>
#include <istream>
#include <stdexcept>
#include <string>

#include "platform/replay/Recording.h"

namespace replay {

// Why a recording was refused: "FILE: frame N: REASON", "FILE: line L: REASON" for its start,
// or "FILE: cut short after frame N".
class RecordingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads what RecordingWriter writes, and nothing else: a recording is outside input (a player's
// bug report, a file from anywhere), so every line is checked against the grammar and the
// limits below before anything of it is used, and the whole file is read before a replay starts.
class RecordingReader {
public:
    static constexpr std::size_t kMaxLineBytes = 24u << 20;     // the store's image, in Base64
    static constexpr std::size_t kMaxImageBytes = 16u << 20;    // the store's account file
    static constexpr std::size_t kMaxSettingsBytes = 4u << 20;  // as json::Reader reads it
    static constexpr std::size_t kMaxPrefs = 100000;
    static constexpr std::size_t kMaxFieldBytes = 64u << 10;  // a saved key or value, a typed text
    static constexpr long kMaxFrames = 10000000;              // 46 hours at 60 frames a second
    static constexpr std::size_t kMaxEventsPerFrame = 4096;
    static constexpr double kMaxStep = 1.0;        // seconds; the window caps at 0.1
    static constexpr double kMaxCoordinate = 1e7;  // pixels, notches, motion values
    static constexpr int kMaxScreenSide = 16384;

    // Throws RecordingError, naming `name`.
    static Recording Read(std::istream& in, const std::string& name);
    static Recording ReadFile(const std::filesystem::path& file);
};

}  // namespace replay
