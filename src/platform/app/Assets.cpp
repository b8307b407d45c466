#include "platform/app/Assets.h"

#include <cstdlib>

namespace app {

std::filesystem::path Assets::Root() {
    if (const char* env = std::getenv("BRIMVALE_ASSETS_DIR"); env && *env) return env;
#ifdef BRIMVALE_ASSETS_DIR
    return BRIMVALE_ASSETS_DIR;
#else
    return "assets";
#endif
}

std::filesystem::path Assets::Path(std::string_view relative) { return Root() / std::filesystem::path(relative); }

}  // namespace app
