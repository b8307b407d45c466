#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace replay {

// A SQLite file as one consistent image, what its write-ahead log holds included, for a
// recording's starting state; and such an image written back as a file of its own.
class DatabaseImage {
public:
    // Nothing when there is no such file; throws std::runtime_error naming it when it cannot be read.
    static std::optional<std::string> Of(const std::filesystem::path& file);
    // Throws std::runtime_error naming the file when it cannot be written.
    static void Write(const std::filesystem::path& file, const std::string& image);
};

}  // namespace replay
