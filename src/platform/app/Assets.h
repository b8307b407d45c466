#pragma once
#include <filesystem>
#include <string_view>

namespace app {

// Where the game's shipped content lives (assets/: content, configuration, resources), found from
// the running executable so that an installed game and one in the build tree both find theirs:
// $BRIMVALE_ASSETS_DIR wins; then the install layout, <bindir>/../share/brimvale-drive/assets;
// then assets/ beside the executable (the build tree links the source folder's there); then
// ./assets.
class Assets {
public:
    static std::filesystem::path Root();
    // A file under the root, for example Path("config/settings.json").
    static std::filesystem::path Path(std::string_view relative);
    // The same search from a given executable's folder, without the environment.
    static std::filesystem::path RootBeside(const std::filesystem::path& executableDir);
};

}  // namespace app
