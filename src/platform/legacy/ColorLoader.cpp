/*
 * At start, looks up the colour id saved for one car and sets that palette entry on the shared
 * paint material.
 */
#include "platform/legacy/ColorLoader.h"

#include "platform/engine/Debug.h"
#include "platform/legacy/CarSelector.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Material.h"

namespace legacy {

using prefs::PlayerPrefs;

void ColorLoader::Start() {
    // Car 2 reads "CarColor2"; a negative carIndex takes the selector's current choice instead.
    const std::string key = ColorKey(carIndex >= 0 ? carIndex : CarSelector::CarID());
    if (!PlayerPrefs::HasKey(key)) return;  // never painted: the car keeps its factory colour
    const int id = PlayerPrefs::GetInt(key, 0);
    if (!Apply(id))
        engine::Debug::LogError("Saved colour " + std::to_string(id) + " under " + key +
                                " is not in the palette; the car keeps its colour");
}

bool ColorLoader::Apply(int id) {
    // The id may come from saved data, so it is checked before it indexes the palette.
    if (!paintMaterial || id < 0 || id >= static_cast<int>(colors.size())) return false;
    paintMaterial->SetColor(colors[id]);
    return true;
}

std::string ColorLoader::ColorKey(int carIndex) { return "CarColor" + std::to_string(carIndex); }

}  // namespace legacy
