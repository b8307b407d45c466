// The player's settings file (<data dir>/settings.json) over the shipped one: whatever it holds,
// loading goes through and every setting keeps a value.
#include "FuzzSupport.h"
#include "platform/app/Assets.h"
#include "platform/app/Config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const auto& dir = fuzz::ScratchDir();
    fuzz::WriteFile(dir / app::Config::kFileName, data, size);
    app::Config::Load(dir, app::Assets::Root());
    fuzz::Check(app::Config::Find("protected_strings.pass_phrase").has_value());
    return 0;
}
