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
    // Clamped to the levels. With `applyExpensiveChanges` the level's anti-aliasing comes with it
    // (switching it may reset a device); without, the anti-aliasing stays as it was (logged).
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);

    // What each level draws shadows with: a sun's shadow map of `resolution` texels a side
    // reaching `distance` metres from the eye, its edges `soft` (four lookups instead of one),
    // or (resolution 0) a soft patch under each car. Levels past the table take its last row.
    struct Shadows {
        int resolution = 0;
        float distance = 0.0f;
        bool soft = false;
    };
    static Shadows shadows();
    // The anti-aliasing a level brings with it (the top level only: the others keep the frame
    // within its time on a software renderer).
    static int LevelAntiAliasing(int level);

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
