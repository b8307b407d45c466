/*
 * Builds the relative paths of car and rim model files.
 */
#include "scenes/content/CarModels.h"

#include <cctype>

namespace scenes {

// Runs of other characters become one underscore, with none at either end: "GT--40 !" gives
// "cars/gt_40.glb", and a name without letters or digits "cars/car.glb".
std::string CarModels::FileOf(std::string_view carName) {
    std::string slug;
    for (char c : carName) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            slug += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        else if (!slug.empty() && slug.back() != '_')
            slug += '_';
    }
    while (!slug.empty() && slug.back() == '_') slug.pop_back();
    return "cars/" + (slug.empty() ? std::string("car") : slug) + ".glb";
}

std::string CarModels::RimFile(int rim) { return "rims/rim_" + std::to_string(rim) + ".glb"; }

}  // namespace scenes
