#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/gl/FontAtlas.h"
#include "platform/gl/Mat4.h"
#include "platform/gl/TextureCache.h"
#include "platform/gl/UiBatcher.h"
#include "platform/render/Rect.h"

namespace render {
class Sprite;
}
namespace ui {
class Canvas;
class Graphic;
class RectTransform;
class Image;
class Text;
}  // namespace ui

namespace gl {

// Draws the screen-space canvases over the cameras' picture, in the interface's own order:
// images with their sprites (stretched, sliced or tiled), tints, controls' state tints,
// canvas-group alpha and fill amounts, and labels through the font atlas (bold, italic, colour
// and size markup when rich text is on; kerned; words wrap at the rectangle's width). Masks clip
// every kind of image.
class UiDrawer {
public:
    explicit UiDrawer(FontAtlas& font) : font_(font) {}
    // Returns the draw calls made.
    int Draw(int width, int height);
    // World-space canvases in a camera: each laid out as on the screen, then carried into the
    // world by its transform (a canvas pixel is one unit of its local space), behind what is
    // nearer the camera. Only canvases on a layer in `cullingMask` draw.
    int DrawWorld(const std::vector<ui::Canvas*>& canvases, const Mat4& viewProjection, uint32_t cullingMask);
    // Puts an image's picture on the graphics card ahead of its first draw (a scene being loaded).
    void Prepare(const ui::Image& image);

    // One character to draw with the style markup gave it.
    struct StyledChar {
        char32_t c;
        FontAtlas::Face face;
        int size;
        engine::Color color;
    };

private:
    void DrawGraphics(const std::vector<ui::Graphic*>& graphics);
    int Finish();
    void DrawImage(const ui::Image& image, float alpha, const std::optional<render::Rect>& clip);
    // `onScreen`: screen pixels per canvas unit along each side.
    void DrawSliced(const ui::Image& image, const render::Sprite& sprite, render::Rect r, engine::Vector2 onScreen,
                    render::Rect uv, engine::Color c, const std::optional<render::Rect>& clip);
    void DrawFilled(const ui::Image& image, render::Rect r, render::Rect uv, engine::Color c,
                    const std::optional<render::Rect>& clip);
    void DrawTurned(const ui::RectTransform& rt, render::Rect uv, engine::Color c,
                    const std::optional<render::Rect>& clip);
    void DrawText(const ui::Text& text, float alpha, const std::optional<render::Rect>& clip);

    // Kerning pairs only glyphs of one face and size.
    int Kerning(const StyledChar* prev, const StyledChar& sc);
    int Advance(const StyledChar* prev, const StyledChar& sc);
    int Width(const std::vector<StyledChar>& line);

    FontAtlas& font_;
    TextureCache textures_;
    UiBatcher batch_;
    unsigned fontTexture_ = 0;
};

}  // namespace gl
