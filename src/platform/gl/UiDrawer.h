#pragma once
#include <optional>
#include <string>

#include "platform/gl/FontAtlas.h"
#include "platform/gl/TextureCache.h"
#include "platform/gl/UiBatcher.h"
#include "platform/render/Rect.h"

namespace ui {
class RectTransform;
class Image;
class Text;
}  // namespace ui

namespace gl {

// Draws the screen-space canvases over the cameras' picture, in the interface's own order:
// images with their sprites, tints, canvas-group alpha and fill amounts, and labels through the
// font atlas (bold, italic, colour and size markup when rich text is on; words wrap at the
// rectangle's width).
class UiDrawer {
public:
    explicit UiDrawer(FontAtlas& font) : font_(font) {}
    // Returns the draw calls made.
    int Draw(int width, int height);

private:
    void DrawImage(const ui::Image& image, float alpha, const std::optional<render::Rect>& clip);
    void DrawFilled(const ui::Image& image, render::Rect r, render::Rect uv, engine::Color c,
                    const std::optional<render::Rect>& clip);
    void DrawTurned(const ui::RectTransform& rt, render::Rect uv, engine::Color c);
    void DrawText(const ui::Text& text, float alpha, const std::optional<render::Rect>& clip);

    FontAtlas& font_;
    TextureCache textures_;
    UiBatcher batch_;
    unsigned fontTexture_ = 0;
};

}  // namespace gl
