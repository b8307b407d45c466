/*
 * Finds the folder of shipped content by trying an environment variable, then places around the
 * running executable, then the working directory.
 */
#include "platform/app/Assets.h"

#include <cstdlib>
#include <system_error>

namespace app {

namespace {

#ifndef BRIMVALE_ASSETS_FROM_BINDIR
// Appended to the executable's folder, so it has to be relative: an absolute path would replace
// that folder.
#define BRIMVALE_ASSETS_FROM_BINDIR "../share/brimvale-drive/assets"
#endif

std::filesystem::path ExecutableDir() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self.parent_path();
}

}  // namespace

std::filesystem::path Assets::RootBeside(const std::filesystem::path& executableDir) {
    if (!executableDir.empty()) {
        std::error_code error;
        // The error overload does not throw, so a folder that cannot be examined is passed over.
        // From /usr/bin the first candidate becomes /usr/share/brimvale-drive/assets.
        for (const std::filesystem::path& candidate :
             {executableDir / BRIMVALE_ASSETS_FROM_BINDIR, executableDir / "assets"})
            if (std::filesystem::is_directory(candidate, error)) return candidate.lexically_normal();
    }
    return "assets";
}

std::filesystem::path Assets::Root() {
    // Read on every call and not checked for existence, unlike the search below, which runs once.
    if (const char* env = std::getenv("BRIMVALE_ASSETS_DIR"); env && *env) return env;
    // The executable does not move while it runs.
    static const std::filesystem::path found = RootBeside(ExecutableDir());
    return found;
}

std::filesystem::path Assets::Path(std::string_view relative) { return Root() / std::filesystem::path(relative); }

}  // namespace app
