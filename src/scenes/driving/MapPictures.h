#pragma once
#include <memory>

namespace render {
class Texture2D;
}

namespace scenes {

// The pictures the map's ground and road repeat across themselves, drawn in code once per run:
// grass in soft patches of lighter and darker green, asphalt with the darker bands the tyres
// leave, and the gravel of the verges.
class MapPictures {
public:
    static std::shared_ptr<render::Texture2D> Grass();
    static std::shared_ptr<render::Texture2D> Asphalt();
    static std::shared_ptr<render::Texture2D> Gravel();
};

}  // namespace scenes
