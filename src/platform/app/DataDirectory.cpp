/*
 * Picks one directory path and, depending on the caller, returns it, probes it or creates it.
 * Resolve makes the choice and reads the environment anew on each call; FindExisting and Ensure
 * start from its result and turn file system failures into exceptions.
 */
#include "platform/app/DataDirectory.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/app/XdgBaseDirectory.h"

namespace app {

std::filesystem::path DataDirectory::Resolve(const std::string& overrideDir) {
    if (!overrideDir.empty()) return overrideDir;
    if (const char* env = std::getenv("BRIMVALE_DATA_DIR"); env && *env) return env;
    return XdgBaseDirectory::Data();
}

bool DataDirectory::Named(const std::string& overrideDir) {
    const char* env = std::getenv("BRIMVALE_DATA_DIR");
    // An empty variable counts as unset, just as in Resolve. The two tests must agree, because
    // LogDirectory relies on Named to know that Resolve will not reach its XDG default.
    return !overrideDir.empty() || (env && *env);
}

std::filesystem::path DataDirectory::LogDirectory(const std::string& overrideDir) {
    return Named(overrideDir) ? Resolve(overrideDir) : XdgBaseDirectory::State();
}

std::optional<std::filesystem::path> DataDirectory::FindExisting(const std::string& overrideDir) {
    std::filesystem::path dir = Resolve(overrideDir);
    std::error_code ec;
    const auto status = std::filesystem::status(dir, ec);
    // A missing path can also leave an error in ec, so not_found is tested first; the other way
    // round an absent directory would throw instead of giving nothing.
    if (status.type() == std::filesystem::file_type::not_found) return std::nullopt;
    if (ec) throw std::runtime_error("cannot look into the data directory " + dir.string() + ": " + ec.message());
    if (!std::filesystem::is_directory(status))
        throw std::runtime_error("the data directory " + dir.string() + " is not a directory");
    return dir;
}

std::filesystem::path DataDirectory::Ensure(const std::string& overrideDir) {
    std::filesystem::path dir = Resolve(overrideDir);
    std::error_code ec;
    // Missing parents are created too, and a directory that already exists is no error.
    std::filesystem::create_directories(dir, ec);
    if (ec) throw std::runtime_error("cannot create the data directory " + dir.string() + ": " + ec.message());
    return dir;
}

}  // namespace app
