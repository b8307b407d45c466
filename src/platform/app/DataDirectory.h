#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace app {

// Where the game keeps its saved data: --data-dir wins, then $BRIMVALE_DATA_DIR, then
// $XDG_DATA_HOME/brimvale-drive, then ~/.local/share/brimvale-drive (see XdgBaseDirectory,
// which throws std::runtime_error when there is no home to fall back on).
class DataDirectory {
public:
    static std::filesystem::path Resolve(const std::string& overrideDir = {});
    // Whether the run names its data directory (--data-dir or $BRIMVALE_DATA_DIR).
    static bool Named(const std::string& overrideDir);
    // Where the logs go: a named data directory (tests read them there), else the desktop's
    // state directory, $XDG_STATE_HOME/brimvale-drive or ~/.local/state/brimvale-drive.
    static std::filesystem::path LogDirectory(const std::string& overrideDir = {});
    // Resolve and create the directory; throws std::runtime_error naming it when that fails.
    static std::filesystem::path Ensure(const std::string& overrideDir = {});
    // Resolve without creating: nothing when the directory does not exist; throws
    // std::runtime_error naming it when it is something else or cannot be looked into.
    static std::optional<std::filesystem::path> FindExisting(const std::string& overrideDir = {});
};

}  // namespace app
