/*
 * Builds a sprite by calling a paint function once for each pixel of a new texture, row by row
 * from y = 0, and spanning the sprite over the whole texture.
 */
#include "scenes/content/PaintedSprite.h"

#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

namespace scenes {

std::shared_ptr<render::Sprite> PaintedSprite::Make(const std::string& name, int width, int height,
                                                    const Paint& paint) {
    auto texture = std::make_shared<render::Texture2D>(width, height);
    texture->name = name;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) texture->SetPixel(x, y, paint(x, y));
    texture->Apply();
    auto sprite = render::Sprite::Create(texture, {0, 0, static_cast<float>(width), static_cast<float>(height)});
    // A null sprite from Create is passed on to the caller.
    if (sprite) sprite->name = name;
    return sprite;
}

}  // namespace scenes
