/*
 * Builds a per-user folder path from one environment variable, or from HOME and a fixed relative
 * path when that variable is unusable; it only computes the path and creates nothing on disk.
 */
#include "platform/app/XdgBaseDirectory.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace app {

std::filesystem::path XdgBaseDirectory::Data() { return Find("XDG_DATA_HOME", ".local/share"); }
std::filesystem::path XdgBaseDirectory::State() { return Find("XDG_STATE_HOME", ".local/state"); }

std::filesystem::path XdgBaseDirectory::Find(const char* variable, const char* underHome) {
    // An unset, empty or relative value falls through to HOME: "data" is skipped, while
    // "/srv/data" gives /srv/data/brimvale-drive.
    if (const char* base = std::getenv(variable); base && *base && std::filesystem::path(base).is_absolute())
        return std::filesystem::path(base) / "brimvale-drive";
    const char* home = std::getenv("HOME");
    if (!home || !*home || !std::filesystem::path(home).is_absolute())
        throw std::runtime_error(std::string("no home directory: HOME is not set (nor ") + variable +
                                 "); name the data directory with --data-dir or $BRIMVALE_DATA_DIR");
    return std::filesystem::path(home) / underHome / "brimvale-drive";
}

}  // namespace app
