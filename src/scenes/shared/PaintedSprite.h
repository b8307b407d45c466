#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Color.h"

namespace render {
class Sprite;
}

namespace scenes {

// A picture made in code where the game has no image file for it (avatars, car icons, the
// guidance arrow, the pads' faces): each pixel's colour from a rule, row 0 at the bottom.
// Pictures share atlas pages, so an interface that shows several draws them in one call; a
// picture is painted once per run under its name, and asking again gives the same sprite.
class PaintedSprite {
public:
    using Paint = std::function<engine::Color(int x, int y)>;
    static constexpr int kPageSide = 1024;
    static std::shared_ptr<render::Sprite> Make(const std::string& name, int width, int height, const Paint& paint);
};

}  // namespace scenes
