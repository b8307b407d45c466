#pragma once
#include <filesystem>
#include <string_view>

namespace app {

// Where the game's shipped content lives (assets/: content, configuration, resources).
// $BRIMVALE_ASSETS_DIR wins, then the source tree's assets/ the build was configured with,
// then ./assets.
class Assets {
public:
    static std::filesystem::path Root();
    // A file under the root, for example Path("config/settings.json").
    static std::filesystem::path Path(std::string_view relative);
};

}  // namespace app
