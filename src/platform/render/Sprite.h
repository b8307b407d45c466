#pragma once
#include <memory>
#include <string>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector4.h"
#include "platform/render/Rect.h"
#include "platform/render/Texture2D.h"

namespace render {

// A picture cut from a texture, as interface images show it. Sprites share their texture.
class Sprite {
public:
    static constexpr float kDefaultPixelsPerUnit = 100.0f;

    // `rect` is in texture pixels from the lower-left corner; `pivot` is a fraction of the
    // rectangle ((0.5, 0.5) is its centre). Returns nullptr, and logs why, when there is no
    // texture, the rectangle is empty or does not lie within the texture, or pixelsPerUnit is
    // not positive, or the border is negative or wider than the rectangle. `border` (left,
    // bottom, right, top in texture pixels) marks the edges a sliced image keeps unstretched.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                          engine::Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = kDefaultPixelsPerUnit, engine::Vector4 border = {});

    std::string name;

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    Rect rect() const { return rect_; }
    engine::Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    engine::Vector4 border() const { return border_; }
    // Size in world units.
    engine::Vector2 worldSize() const { return rect_.size() / pixelsPerUnit_; }

private:
    Sprite(std::shared_ptr<Texture2D> texture, Rect rect, engine::Vector2 pivot, float pixelsPerUnit,
           engine::Vector4 border);
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    engine::Vector2 pivot_;
    float pixelsPerUnit_;
    engine::Vector4 border_;
};

}  // namespace render
