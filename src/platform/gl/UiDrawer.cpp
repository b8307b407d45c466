/*
 * Turns the interface's images and labels into textured, tinted and clipped triangles for batch_.
 * Draw covers the screen and DrawWorld a set of world canvases; both pass their graphics through
 * DrawGraphics, which skips what is hidden and hands images to DrawImage and labels to DrawText,
 * and both end in Finish once something has begun. Text and images without a sprite texture share
 * the font atlas's texture. Glyphs are fetched while text is measured, so the atlas is published
 * before its texture is taken, and once more before the batches are drawn.
 */
#include "platform/gl/UiDrawer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/gl/SpriteSlices.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8Text.h"

namespace gl {

namespace {

using engine::Vector2;

// Accepts a name from the table, in lower case only, or #rrggbb with optional aa, with or without
// quotes. #ff8000 gives red 1, green 128/255 and blue 0 at alpha 1. On failure out is left as it
// was.
bool ParseColor(std::string v, engine::Color& out) {
    if (!v.empty() && v.front() == '"') v = v.substr(1, v.size() > 1 ? v.size() - 2 : 0);
    static const std::pair<const char*, engine::Color> names[] = {
        {"white", {1, 1, 1, 1}},           {"black", {0, 0, 0, 1}},      {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},        {"lime", {0, 1, 0, 1}},       {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 0.92f, 0.016f, 1}}, {"orange", {1, 0.65f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}},
    };
    for (const auto& [name, color] : names)
        if (v == name) return out = color, true;
    if (v.size() < 7 || v[0] != '#') return false;
    auto hex = [&](size_t i) { return std::stoi(v.substr(i, 2), nullptr, 16) / 255.0f; };
    try {
        out = {hex(1), hex(3), hex(5), v.size() >= 9 ? hex(7) : 1.0f};
    } catch (...) {
        return false;
    }
    return true;
}

// A font size in the canvas's units as screen pixels.
int Scaled(int size, float scale) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
}

// Strips rich text tags and gives each remaining character its own face, size and colour. Bold and
// italic are counters, so nested tags need as many closings; colour and size are stacks whose last
// entry applies.
std::vector<UiDrawer::StyledChar> Style(const ui::Text& t, engine::Color base, float scale) {
    std::vector<UiDrawer::StyledChar> out;
    const std::u32string s = ui::Utf8Text::Decode(t.text);
    int bold = t.fontStyle == ui::FontStyle::Bold || t.fontStyle == ui::FontStyle::BoldAndItalic ? 1 : 0;
    int italic = t.fontStyle == ui::FontStyle::Italic || t.fontStyle == ui::FontStyle::BoldAndItalic ? 1 : 0;
    // The first entry of each stack is never popped, so back() stays valid after stray closing
    // tags.
    std::vector<engine::Color> colors{base};
    std::vector<int> sizes{Scaled(t.fontSize, scale)};
    for (size_t i = 0; i < s.size(); ++i) {
        if (t.supportRichText && s[i] == U'<') {
            const size_t end = s.find(U'>', i);
            // Without a closing bracket, or with an unknown tag, the < is kept as an ordinary
            // character.
            if (end != std::u32string::npos) {
                std::string tag = ui::Utf8Text::Encode(s.substr(i + 1, end - i - 1));
                const bool closing = !tag.empty() && tag[0] == '/';
                if (closing) tag.erase(0, 1);
                const std::string name = tag.substr(0, tag.find('='));
                const std::string value = tag.find('=') == std::string::npos ? "" : tag.substr(tag.find('=') + 1);
                bool known = true;
                if (name == "b")
                    bold += closing ? -1 : 1;
                else if (name == "i")
                    italic += closing ? -1 : 1;
                else if (name == "color") {
                    engine::Color c = colors.back();
                    if (closing) {
                        if (colors.size() > 1) colors.pop_back();
                    } else if (ParseColor(value, c)) {
                        // Scaled by the base alpha so coloured words fade together with the rest
                        // of the label.
                        c.a *= base.a;
                        colors.push_back(c);
                    } else {
                        // An unreadable colour still pushes an entry, so its closing tag does not
                        // remove the enclosing colour.
                        colors.push_back(colors.back());
                    }
                } else if (name == "size") {
                    if (closing) {
                        if (sizes.size() > 1) sizes.pop_back();
                    } else {
                        sizes.push_back(Scaled(std::max(1, std::atoi(value.c_str())), scale));
                    }
                } else {
                    known = false;
                }
                if (known) {
                    i = end;
                    continue;
                }
            }
        }
        // Bold adds 1 and italic 2, so both together give 3; the order of FontAtlas::Face has to
        // match.
        const auto face = static_cast<FontAtlas::Face>((bold > 0 ? 1 : 0) + (italic > 0 ? 2 : 0));
        out.push_back({s[i], face, sizes.back(), colors.back()});
    }
    return out;
}

// The colour a graphic shows: its own, under its control's state tint and its groups' alpha.
engine::Color Shown(const ui::Graphic& g, float alpha) {
    return {g.color.r * g.tint.r, g.color.g * g.tint.g, g.color.b * g.tint.b, g.color.a * g.tint.a * alpha};
}

// Where a world-space canvas's layout lands: the walk lays it out as if on the screen, its own
// scale included, about its pivot; that is undone and its transform places it.
bool CanvasToWorld(const ui::Canvas& canvas, Mat4& out) {
    const ui::RectTransform* rt = canvas.GetComponent<ui::RectTransform>();
    if (!rt) return false;
    const engine::Transform* t = canvas.transform();
    const engine::Vector3 own = t->localScale();
    // A zero scale cannot be divided out below, so such a canvas is not drawn.
    if (own.x == 0.0f || own.y == 0.0f) return false;
    const render::Rect sr = rt->screenRect();
    const engine::Vector3 pivot{sr.x + rt->pivot.x * sr.width, sr.y + rt->pivot.y * sr.height, 0.0f};
    const engine::Quaternion none = engine::Quaternion::identity();
    // Applied from right to left: move the pivot to the origin, divide out the canvas's own scale,
    // then place. With an own and overall scale of 2, a point 40 right of the pivot becomes 20,
    // then 40 again.
    out = Mat4::TRS(t->position(), t->rotation(), t->lossyScale()) *
          Mat4::TRS({0.0f, 0.0f, 0.0f}, none, {1.0f / own.x, 1.0f / own.y, 1.0f}) *
          Mat4::TRS({-pivot.x, -pivot.y, 0.0f}, none, {1.0f, 1.0f, 1.0f});
    return true;
}

}  // namespace

int UiDrawer::Draw(int width, int height) {
    batch_.Begin(width, height);
    DrawGraphics(ui::CanvasWalk::DrawnGraphics());
    return Finish();
}

int UiDrawer::DrawWorld(const std::vector<ui::Canvas*>& canvases, const Mat4& viewProjection, uint32_t cullingMask) {
    bool begun = false;
    std::vector<ui::Graphic*> graphics;
    for (ui::Canvas* canvas : canvases) {
        const int layer = canvas->gameObject()->layer();
        // Layers outside 0 to 31 are rejected first, because the mask has 32 bits and a wider
        // shift is undefined.
        if (layer < 0 || layer > 31 || !(cullingMask & (1u << layer))) continue;
        Mat4 toWorld;
        if (!CanvasToWorld(*canvas, toWorld)) continue;
        // Only the first canvas begins the batch; later ones flush what is gathered, since each
        // needs its own matrix.
        if (begun)
            batch_.SetProjection(viewProjection * toWorld);
        else
            batch_.BeginInWorld(viewProjection * toWorld);
        begun = true;
        graphics.clear();
        ui::CanvasWalk::AppendGraphics(*canvas, graphics);
        DrawGraphics(graphics);
    }
    return begun ? Finish() : 0;
}

void UiDrawer::DrawGraphics(const std::vector<ui::Graphic*>& graphics) {
    for (const ui::Graphic* g : graphics) {
        if (!g->gameObject()->activeInHierarchy()) continue;
        const float alpha = ui::CanvasGroup::CombinedAlpha(g->gameObject());
        if (alpha <= 0.0f || g->color.a * g->tint.a <= 0.0f) continue;
        std::optional<render::Rect> clip;
        render::Rect c;
        if (ui::RectMask2D::ClipRectOf(g->gameObject(), c)) clip = c;
        if (auto* image = dynamic_cast<const ui::Image*>(g))
            DrawImage(*image, alpha, clip);
        else if (auto* text = dynamic_cast<const ui::Text*>(g))
            DrawText(*text, alpha, clip);
    }
}

int UiDrawer::Finish() {
    // Glyphs may have been added since the last Publish. Uploading new pixels into an existing
    // cache entry keeps its id, so pieces gathered earlier still refer to it.
    font_.Publish();
    // The atlas is uploaded before the batches that use it are drawn.
    textures_.Get(font_.texture());
    return batch_.End();
}

// Fetches the sprite's texture ahead of drawing, through the same cache DrawImage uses; images
// without one are ignored.
void UiDrawer::Prepare(const ui::Image& image) {
    if (const render::Sprite* sprite = image.sprite.get(); sprite && sprite->texture())
        textures_.Get(sprite->texture());
}

void UiDrawer::DrawImage(const ui::Image& image, float alpha, const std::optional<render::Rect>& clip) {
    const ui::RectTransform* rt = image.GetComponent<ui::RectTransform>();
    if (!rt) return;
    render::Rect r = rt->screenRect();
    const engine::Color c = Shown(image, alpha);
    using Type = ui::Image::Type;
    // A zero-sized area at the atlas's whiteUv: all corners sample one point, so an image without
    // a sprite texture shows one even colour.
    render::Rect uv{font_.whiteUv().x, font_.whiteUv().y, 0.0f, 0.0f};
    if (const render::Sprite* sprite = image.sprite.get(); sprite && sprite->texture()) {
        const auto& tex = sprite->texture();
        batch_.SetTexture(textures_.Get(tex));
        const render::Rect sr = sprite->rect();
        uv = {sr.x / tex->width(), sr.y / tex->height(), sr.width / tex->width(), sr.height / tex->height()};
        // Sliced and tiled images leave here, so preserveAspect below does not affect them. When
        // turned, or without a texture, they are drawn whole.
        if ((image.type == Type::Sliced || image.type == Type::Tiled) && !rt->IsTurned()) {
            DrawSliced(image, *sprite, r, rt->screenScale(), uv, c, clip);
            return;
        }
        if (image.preserveAspect && sr.height > 0.0f && r.height > 0.0f) {
            const float want = sr.width / sr.height;
            if (r.width / r.height > want) {
                const float w = r.height * want;
                r = {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
            } else {
                const float h = r.width / want;
                r = {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
            }
        }
    } else {
        font_.Publish();
        batch_.SetTexture(fontTexture_ = textures_.Get(font_.texture()));
    }
    if (rt->IsTurned() && image.type != Type::Filled)
        DrawTurned(*rt, uv, c, clip);
    else if (image.type == Type::Filled)
        DrawFilled(image, r, uv, c, clip);
    else
        batch_.Quad(r, uv, c, clip);
}

void UiDrawer::DrawSliced(const ui::Image& image, const render::Sprite& sprite, render::Rect r,
                          engine::Vector2 onScreen, render::Rect uv, engine::Color c,
                          const std::optional<render::Rect>& clip) {
    // One sprite pixel covers one unit of the canvas at the default density, scaled with it.
    const float density = render::Sprite::kDefaultPixelsPerUnit /
                          (sprite.pixelsPerUnit() * std::max(image.pixelsPerUnitMultiplier, 1e-3f));
    // A sprite at twice the default pixels per unit has density 0.5 (multiplier 1), so a 16 pixel
    // border covers 8 canvas units before onScreen scales it.
    const float sx = density * onScreen.x, sy = density * onScreen.y;
    const engine::Vector4 b = sprite.border();
    const render::Rect sr = sprite.rect();
    const float tw = static_cast<float>(sprite.texture()->width()), th = static_cast<float>(sprite.texture()->height());
    const SpriteSlices::Borders screen{b.x * sx, b.y * sy, b.z * sx, b.w * sy};
    const SpriteSlices::Borders texture{b.x / tw, b.y / th, b.z / tw, b.w / th};
    // The sprite's middle without its borders; when nothing is left the tile is 0 and SpriteSlices
    // stretches the middle instead.
    const engine::Vector2 tile{(sr.width - b.x - b.z) * sx, (sr.height - b.y - b.w) * sy};
    for (const SpriteSlices::Quad& q :
         SpriteSlices::Cut(r, uv, screen, texture, image.type == ui::Image::Type::Tiled, tile, image.fillCenter))
        batch_.Quad(q.rect, q.uv, c, clip);
}

// A turned picture (a guidance arrow, a spinning icon) as two triangles over its turned corners,
// clipped by masks like any triangle (sliced and tiled pictures turn whole, stretched).
void UiDrawer::DrawTurned(const ui::RectTransform& rt, render::Rect uv, engine::Color c,
                          const std::optional<render::Rect>& clip) {
    const std::array<Vector2, 4> p = rt.ScreenCorners();
    // Listed bottom left, bottom right, top right, top left; ScreenCorners must use the same order
    // or the picture comes out mirrored or twisted.
    const Vector2 t[4] = {
        {uv.x, uv.y}, {uv.x + uv.width, uv.y}, {uv.x + uv.width, uv.y + uv.height}, {uv.x, uv.y + uv.height}};
    const Vector2 first[3] = {p[0], p[1], p[2]}, firstUv[3] = {t[0], t[1], t[2]};
    const Vector2 second[3] = {p[0], p[2], p[3]}, secondUv[3] = {t[0], t[2], t[3]};
    batch_.Triangle(first, firstUv, c, clip);
    batch_.Triangle(second, secondUv, c, clip);
}

// Linear fills cut the quad and its uv alike; radial ones build a fan of triangles. Both uncover
// the picture instead of squeezing it.
void UiDrawer::DrawFilled(const ui::Image& image, render::Rect r, render::Rect uv, engine::Color c,
                          const std::optional<render::Rect>& clip) {
    const float f = image.fillAmount();
    if (f <= 0.0f) return;
    using M = ui::Image::FillMethod;
    if (image.fillMethod == M::Horizontal || image.fillMethod == M::Vertical) {
        const bool h = image.fillMethod == M::Horizontal;
        const bool fromEnd = image.fillOrigin == 1;
        render::Rect part = r, partUv = uv;
        if (h) {
            part.width *= f;
            partUv.width *= f;
            // From the far end, a quarter of a quad at x 100 and 200 wide is 50 wide at x 250; uv
            // moves in step.
            if (fromEnd) part.x += r.width - part.width, partUv.x += uv.width - partUv.width;
        } else {
            part.height *= f;
            partUv.height *= f;
            if (fromEnd) part.y += r.height - part.height, partUv.y += uv.height - partUv.height;
        }
        batch_.Quad(part, partUv, c, clip);
        return;
    }
    // Radial fills: a fan from the centre (or a corner or edge), swept from the origin side.
    Vector2 centre{0.5f, 0.5f};
    float start = -90.0f, sweep = 360.0f;  // degrees, counter-clockwise from +x; 0 origin is the bottom
    if (image.fillMethod == M::Radial90) {
        // Origins go bottom left, top left, top right, bottom right. The start angle lies along a
        // side: 90 at the bottom left, from which a full clockwise sweep ends at 0.
        static const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        centre = corners[std::clamp(image.fillOrigin, 0, 3)];
        start = 90.0f - 90.0f * std::clamp(image.fillOrigin, 0, 3);
        sweep = 90.0f;
    } else if (image.fillMethod == M::Radial180) {
        // Origins go bottom, left, top, right; a clockwise half fill from the bottom runs from 180
        // to 90.
        static const Vector2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        centre = edges[std::clamp(image.fillOrigin, 0, 3)];
        start = 180.0f - 90.0f * std::clamp(image.fillOrigin, 0, 3);
        sweep = 180.0f;
    } else {
        // Origins 0 to 3 start at the bottom, right, top and left.
        start = -90.0f + 90.0f * std::clamp(image.fillOrigin, 0, 3);
    }
    const float dir = image.fillClockwise ? -1.0f : 1.0f;
    // The point where a ray from the centre leaves the unit square.
    auto edge = [&](float degrees) {
        const float a = degrees * 3.14159265f / 180.0f;
        const Vector2 d{std::cos(a), std::sin(a)};
        // Takes the nearest side the ray meets; a component near zero is skipped, as it would
        // divide by almost nothing. From the middle at 45 degrees both distances are 0.707,
        // landing on the corner (1, 1).
        float t = 1e9f;
        if (d.x > 1e-6f) t = std::min(t, (1.0f - centre.x) / d.x);
        if (d.x < -1e-6f) t = std::min(t, -centre.x / d.x);
        if (d.y > 1e-6f) t = std::min(t, (1.0f - centre.y) / d.y);
        if (d.y < -1e-6f) t = std::min(t, -centre.y / d.y);
        return Vector2{centre.x + d.x * t, centre.y + d.y * t};
    };
    auto place = [&](Vector2 p, Vector2& screen, Vector2& tex) {
        screen = {r.x + p.x * r.width, r.y + p.y * r.height};
        tex = {uv.x + p.x * uv.width, uv.y + p.y * uv.height};
    };
    // At most about 6 degrees a step: half of a full circle gives 180 / 6 = 30 triangles.
    const int steps = std::max(2, static_cast<int>(std::ceil(sweep * f / 6.0f)));
    Vector2 prev = edge(start);
    for (int i = 1; i <= steps; ++i) {
        const Vector2 next = edge(start + dir * sweep * f * static_cast<float>(i) / static_cast<float>(steps));
        Vector2 p[3], t[3];
        place(centre, p[0], t[0]);
        place(prev, p[1], t[1]);
        place(next, p[2], t[2]);
        batch_.Triangle(p, t, c, clip);
        prev = next;
    }
}

// Kerning applies only between neighbours of one face and size; prev is null at the start of a
// line.
int UiDrawer::Kerning(const StyledChar* prev, const StyledChar& sc) {
    if (!prev || prev->face != sc.face || prev->size != sc.size) return 0;
    const unsigned left = font_.Get(prev->face, prev->size, prev->c).index;
    return font_.Kerning(sc.face, sc.size, left, font_.Get(sc.face, sc.size, sc.c).index);
}

int UiDrawer::Advance(const StyledChar* prev, const StyledChar& sc) {
    return Kerning(prev, sc) + font_.Get(sc.face, sc.size, sc.c).advance;
}

int UiDrawer::Width(const std::vector<StyledChar>& line) {
    int w = 0;
    for (size_t i = 0; i < line.size(); ++i) w += Advance(i ? &line[i - 1] : nullptr, line[i]);
    return w;
}

// Works in two passes: the first breaks the styled characters into lines and measures them, the
// second places glyphs. Both use the same kerning and advances, so the aligned width matches what
// is drawn.
void UiDrawer::DrawText(const ui::Text& text, float alpha, const std::optional<render::Rect>& clip) {
    const ui::RectTransform* rt = text.GetComponent<ui::RectTransform>();
    if (!rt || text.text.empty()) return;
    const engine::Color base = Shown(text, alpha);
    const float scale = rt->screenScale().y;
    const std::vector<StyledChar> chars = Style(text, base, scale);
    if (chars.empty()) return;
    const render::Rect r = rt->screenRect();

    // Lines of characters, broken at newlines and, between words, at the rectangle's width.
    std::vector<std::vector<StyledChar>> lines(1);
    std::vector<int> widths(1, 0);
    size_t lastSpace = std::string::npos;
    for (const StyledChar& sc : chars) {
        if (sc.c == U'\n') {
            lines.emplace_back();
            widths.push_back(0);
            lastSpace = std::string::npos;
            continue;
        }
        auto& line = lines.back();
        const int adv = Advance(line.empty() ? nullptr : &line.back(), sc);
        // Breaks before a character that would overflow, at the last space: in "hello wor" the
        // line keeps "hello", the space is dropped and "wor" is carried on. A space may hang over
        // the edge, and a word with no space before it runs past.
        if (widths.back() + adv > r.width && lastSpace != std::string::npos && sc.c != U' ') {
            std::vector<StyledChar> carried(line.begin() + static_cast<long>(lastSpace) + 1, line.end());
            line.resize(lastSpace);
            // Measured again, because the cut removed advances and the carried part's first
            // character no longer has a left neighbour.
            widths.back() = Width(line);
            const int cw = Width(carried);
            lines.push_back(std::move(carried));
            widths.push_back(cw);
            lastSpace = std::string::npos;
        }
        if (sc.c == U' ') lastSpace = lines.back().size();
        // Not adv: after a break the character may have a different left neighbour, or none.
        widths.back() += Advance(lines.back().empty() ? nullptr : &lines.back().back(), sc);
        lines.back().push_back(sc);
    }
    const FontAtlas::Face face0 = chars.front().face;
    // Line metrics come from the first character's face and the label's own size, so size tags do
    // not change the spacing.
    const int lineHeight = font_.LineHeight(face0, Scaled(text.fontSize, scale));
    const int ascender = font_.Ascender(face0, Scaled(text.fontSize, scale));
    const float total = static_cast<float>(lineHeight * static_cast<int>(lines.size()));
    const int a = static_cast<int>(text.alignment);
    // Alignment counts row by row in threes: 5 gives 5 % 3 = 2 and 5 / 3 = 1, so right (1.0) and
    // middle (0.5).
    const float ax = (a % 3) * 0.5f, ay = (a / 3) * 0.5f;  // 0 left/top
    float top = r.yMax() - (r.height - total) * ay;
    // Measuring above fetched each glyph of this label, so the atlas holds them before its texture
    // is taken.
    font_.Publish();
    batch_.SetTexture(fontTexture_ = textures_.Get(font_.texture()));
    for (size_t li = 0; li < lines.size(); ++li) {
        float x = std::round(r.x + (r.width - static_cast<float>(widths[li])) * ax);
        const float baseline = std::round(top - static_cast<float>(ascender));
        const StyledChar* prev = nullptr;
        for (const StyledChar& sc : lines[li]) {
            x += static_cast<float>(Kerning(prev, sc));
            prev = &sc;
            const FontAtlas::Glyph& g = font_.Get(sc.face, sc.size, sc.c);
            if (g.width > 0) {
                // y runs upwards: a glyph with top 10 and height 12 reaches 2 below the baseline.
                const render::Rect quad{x + g.left, baseline + g.top - g.height, static_cast<float>(g.width),
                                        static_cast<float>(g.height)};
                // A picture glyph (an emoji) keeps its own colours, under the label's fade.
                const engine::Color tint = g.colored ? engine::Color{1.0f, 1.0f, 1.0f, sc.color.a} : sc.color;
                batch_.Quad(quad, {g.uvMin.x, g.uvMin.y, g.uvMax.x - g.uvMin.x, g.uvMax.y - g.uvMin.y}, tint, clip);
            }
            x += static_cast<float>(g.advance);
        }
        top -= static_cast<float>(lineHeight);
    }
}

}  // namespace gl
