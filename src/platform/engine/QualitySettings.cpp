/*
 * Holds the picture settings in one process-wide state, with the level names in a separate static
 * so that a reset leaves them alone. The level is an index into those names and also picks rows
 * from the shadow and anti-aliasing tables. Shadows are looked up from the current level on each
 * call, while anti-aliasing is a stored value that a level change may overwrite and a caller may
 * set on its own.
 */
#include "platform/engine/QualitySettings.h"

#include <algorithm>

#include "platform/engine/Debug.h"

namespace engine {

namespace {

struct QualityState {
    int level = 0;
    int antiAliasing = 0;
    int vSyncCount = 1;
    int textureLimit = 0;
    int pixelLights = 4;
};

// Built on first call, so it is ready even when another static's initialiser asks for it.
QualityState& State() {
    static QualityState s;
    return s;
}

std::vector<std::string>& Names() {
    static std::vector<std::string> names = {"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    return names;
}

// Lowest level first: "Very Low" and "Low" keep the blob shadows.
constexpr QualitySettings::Shadows kShadows[] = {{0, 0.0f, false},     {0, 0.0f, false},     {1024, 35.0f, false},
                                                 {1024, 45.0f, false}, {1024, 55.0f, false}, {2048, 80.0f, true}};
// Indexed by level like kShadows; the values must be sample counts that SetAntiAliasing accepts,
// since SetQualityLevel passes them on.
constexpr int kAntiAliasing[] = {0, 0, 0, 0, 0, 4};

template <class T, size_t N>
T Row(const T (&table)[N], int level) {
    // The names can be more numerous than the rows, so level 7 reads row 5 of a six-row table and
    // a negative level reads row 0.
    return table[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(N) - 1))];
}

}  // namespace

void QualitySettings::SetNames(std::vector<std::string> names) {
    if (names.empty()) return;
    Names() = std::move(names);
    // A shorter list could leave the level past its end: level 5 with three new names becomes 2.
    // Only the index moves; the stored anti-aliasing stays.
    State().level = std::min(State().level, static_cast<int>(Names().size()) - 1);
}

const std::vector<std::string>& QualitySettings::names() { return Names(); }

int QualitySettings::GetQualityLevel() { return State().level; }

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
    // The upper bound is never below 0, because SetNames refuses an empty list.
    const int level = std::clamp(index, 0, static_cast<int>(Names().size()) - 1);
    State().level = level;
    Debug::Log("Quality level " + std::to_string(level) + " (" + Names()[level] + ")" +
               (applyExpensiveChanges ? "" : ", without expensive changes"));
    // Replaces any sample count set by hand before; level 5 brings 4 samples, the lower ones 0.
    if (applyExpensiveChanges) SetAntiAliasing(LevelAntiAliasing(level));
}

QualitySettings::Shadows QualitySettings::shadows() { return Row(kShadows, State().level); }

int QualitySettings::LevelAntiAliasing(int level) { return Row(kAntiAliasing, level); }

int QualitySettings::antiAliasing() { return State().antiAliasing; }

void QualitySettings::SetAntiAliasing(int samples) {
    if (samples != 0 && samples != 2 && samples != 4 && samples != 8) {
        Debug::LogError("Anti-aliasing of " + std::to_string(samples) + " samples is not supported; unchanged");
        return;
    }
    State().antiAliasing = samples;
    Debug::Log("Anti-aliasing: " + std::to_string(samples) + " samples");
}

int QualitySettings::vSyncCount() { return State().vSyncCount; }

void QualitySettings::SetVSyncCount(int count) {
    if (count < 0 || count > 4) {
        Debug::LogError("Vertical-sync count " + std::to_string(count) + " is not supported; unchanged");
        return;
    }
    State().vSyncCount = count;
    Debug::Log("Vertical sync: " + std::to_string(count));
}

int QualitySettings::globalTextureMipmapLimit() { return State().textureLimit; }

void QualitySettings::SetGlobalTextureMipmapLimit(int limit) {
    State().textureLimit = std::max(0, limit);
    Debug::Log("Texture mip limit: " + std::to_string(State().textureLimit));
}

int QualitySettings::pixelLightCount() { return State().pixelLights; }

// Set and restored around every mirror's draw, so it is not logged.
void QualitySettings::SetPixelLightCount(int count) { State().pixelLights = std::max(0, count); }

// Level and anti-aliasing return to 0 together, which matches the first table row.
void QualitySettings::ResetState() { State() = QualityState{}; }

}  // namespace engine
