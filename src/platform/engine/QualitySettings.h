#pragma once
#include <string>
#include <vector>

namespace engine {

// The engine's picture-quality switches. Headless they are kept, logged and readable; a front
// end reads them when it draws. The level names are the project's configuration: the game sets
// them at start-up ("graphics.quality_levels"); they outlive the engine's per-run state.
class QualitySettings {
public:
    // Lowest first. An empty list keeps the names there were.
    static void SetNames(std::vector<std::string> names);
    static const std::vector<std::string>& names();

    static int GetQualityLevel();
    // Clamped to the levels. `applyExpensiveChanges` is for a front end (switching anti-aliasing
    // with a level may reset the device); headless it is logged.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);

    // Anti-aliasing samples: 0 (off), 2, 4 or 8; other values are refused and logged.
    static int antiAliasing();
    static void SetAntiAliasing(int samples);

    // Vertical-sync count: 0 (off) to 4 screen refreshes per frame; others are refused.
    static int vSyncCount();
    static void SetVSyncCount(int count);

    // The global texture mip limit: 0 draws textures at full size, each step halves them.
    // Negative values count as 0.
    static int globalTextureMipmapLimit();
    static void SetGlobalTextureMipmapLimit(int limit);

    // How many lights may light a pixel each (the rest light vertices); at least 0.
    static int pixelLightCount();
    static void SetPixelLightCount(int count);

    // Back to the start-up values (the names stay).
    static void ResetState();
};

}  // namespace engine
