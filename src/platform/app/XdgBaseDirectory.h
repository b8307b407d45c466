#pragma once
#include <filesystem>

namespace app {

// The XDG base directories of the player's desktop, each under its own brimvale-drive folder:
// $XDG_DATA_HOME (saved data) and $XDG_STATE_HOME (logs), or their defaults under $HOME. A
// relative value is ignored, as the XDG rules ask. With no $HOME to fall back on it throws
// std::runtime_error saying how to name the place instead, rather than saving into whatever the
// working directory happens to be.
class XdgBaseDirectory {
public:
    static std::filesystem::path Data();
    static std::filesystem::path State();

private:
    static std::filesystem::path Find(const char* variable, const char* underHome);
};

}  // namespace app
