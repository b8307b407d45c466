#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace app {

// Where the game keeps its saved data: --data-dir wins, then $BRIMVALE_DATA_DIR, then
// $XDG_DATA_HOME/brimvale-drive, then ~/.local/share/brimvale-drive.
class DataDirectory {
public:
    static std::filesystem::path Resolve(const std::string& overrideDir = {});
    // Resolve and create the directory; throws std::runtime_error naming it when that fails.
    static std::filesystem::path Ensure(const std::string& overrideDir = {});
    // Resolve without creating: nothing when the directory does not exist; throws
    // std::runtime_error naming it when it is something else or cannot be looked into.
    static std::optional<std::filesystem::path> FindExisting(const std::string& overrideDir = {});
};

}  // namespace app
