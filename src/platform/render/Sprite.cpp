/*
 * Builds sprites through Create, which checks its arguments one by one and returns at the first
 * that fails, with the reason logged by Refuse. The constructor is private and checks nothing, so
 * what a sprite holds is valid because Create tested it first.
 */
#include "platform/render/Sprite.h"

#include <sstream>

#include "platform/engine/Debug.h"

namespace render {

namespace {
std::shared_ptr<Sprite> Refuse(const std::string& why) {
    engine::Debug::LogError("Could not create a sprite: " + why);
    return nullptr;
}

// Edges may touch the texture's border: a rectangle as large as the whole texture passes.
bool InsideTexture(const Rect& r, const Texture2D& t) {
    return r.x >= 0.0f && r.y >= 0.0f && r.xMax() <= static_cast<float>(t.width()) &&
           r.yMax() <= static_cast<float>(t.height());
}
}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, engine::Vector2 pivot,
                                       float pixelsPerUnit, engine::Vector4 border) {
    // Must come first, as the bounds check dereferences the texture.
    if (!texture) return Refuse("no texture");
    // Written as a negated comparison so that NaN, which fails every comparison, is refused too.
    if (!(rect.width > 0.0f && rect.height > 0.0f)) return Refuse("the rectangle is empty");
    if (!InsideTexture(rect, *texture)) {
        std::ostringstream why;
        why << "rectangle (" << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height
            << ") lies outside the " << texture->width() << "x" << texture->height() << " texture '" << texture->name
            << "'";
        return Refuse(why.str());
    }
    if (!(pixelsPerUnit > 0.0f)) return Refuse("pixels per unit must be positive");
    if (!(border.x >= 0.0f && border.y >= 0.0f && border.z >= 0.0f && border.w >= 0.0f))
        return Refuse("the border must not be negative");
    // Opposite borders may meet but not overlap: in a rectangle 10 wide, 5 and 5 pass while 6 and
    // 5 are refused.
    if (border.x + border.z > rect.width || border.y + border.w > rect.height)
        return Refuse("the border is wider than the rectangle");
    return std::shared_ptr<Sprite>(new Sprite(std::move(texture), rect, pivot, pixelsPerUnit, border));
}

Sprite::Sprite(std::shared_ptr<Texture2D> texture, Rect rect, engine::Vector2 pivot, float pixelsPerUnit,
               engine::Vector4 border)
    : texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit), border_(border) {}

}  // namespace render
