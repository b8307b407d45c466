/*
 * Paints pictures pixel by pixel into shared textures and keeps the resulting sprites by name.
 * Make looks the name up first; only a new name reserves a spot from Pages, is painted with its
 * border, uploaded and stored. One mutex guards both the page cursor and the map, and it stays
 * locked while the paint rule runs, so a rule must not call Make itself.
 */
#include "scenes/shared/PaintedSprite.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

namespace scenes {

namespace {

// One texel of each picture's edge is repeated round it, so filtering at the edge never
// reaches a neighbour.
constexpr int kGutter = 1;

// Shelves of pictures on atlas pages, filled left to right and bottom to top.
class Pages {
public:
    struct Spot {
        std::shared_ptr<render::Texture2D> page;
        int x = 0, y = 0;
    };

    // Returns the picture's own corner, inside its gutter. Three pictures of 500 by 300 take 502
    // by 302 each: the first two go to (1, 1) and (503, 1), and the third would pass 1024, so it
    // starts a new shelf at (1, 303). A picture over 1022 on either side gets its own texture and
    // leaves the cursor alone.
    Spot Reserve(int width, int height) {
        const int w = width + 2 * kGutter, h = height + 2 * kGutter;
        if (w > PaintedSprite::kPageSide || h > PaintedSprite::kPageSide) return {Own(width, height), kGutter, kGutter};
        if (!page_ || x_ + w > PaintedSprite::kPageSide) {
            x_ = 0;
            y_ += shelf_;
            shelf_ = 0;
        }
        // Checked after the shelf may have moved up, and for each picture, since a tall one can
        // overrun the page even in the middle of a shelf.
        if (!page_ || y_ + h > PaintedSprite::kPageSide) NewPage();
        Spot spot{page_, x_ + kGutter, y_ + kGutter};
        x_ += w;
        shelf_ = std::max(shelf_, h);
        return spot;
    }

private:
    static std::shared_ptr<render::Texture2D> Own(int width, int height) {
        auto texture = std::make_shared<render::Texture2D>(width + 2 * kGutter, height + 2 * kGutter);
        texture->name = "Painted pictures (large)";
        return texture;
    }
    void NewPage() {
        page_ = std::make_shared<render::Texture2D>(PaintedSprite::kPageSide, PaintedSprite::kPageSide);
        page_->name = "Painted pictures";
        x_ = y_ = shelf_ = 0;
    }

    std::shared_ptr<render::Texture2D> page_;
    int x_ = 0, y_ = 0, shelf_ = 0;
};

struct Painted {
    std::mutex mutex;
    Pages pages;
    std::map<std::string, std::shared_ptr<render::Sprite>, std::less<>> byName;
};

Painted& Store() {
    static Painted painted;
    return painted;
}

}  // namespace

std::shared_ptr<render::Sprite> PaintedSprite::Make(const std::string& name, int width, int height,
                                                    const Paint& paint) {
    if (width <= 0 || height <= 0) {
        engine::Debug::LogError("Painted picture \"" + name + "\" has no size");
        return nullptr;
    }
    Painted& store = Store();
    std::lock_guard lock(store.mutex);
    // The name alone decides: for a known one, the size and paint rule passed in are ignored.
    if (auto it = store.byName.find(name); it != store.byName.end()) return it->second;

    const Pages::Spot spot = store.pages.Reserve(width, height);
    // The loop covers the gutter too, clamped to the nearest edge pixel: at width 4, x runs from
    // -1 to 4, and -1 paints as 0 and 4 as 3. The rule is therefore asked more than once for edge
    // pixels.
    for (int y = -kGutter; y < height + kGutter; ++y)
        for (int x = -kGutter; x < width + kGutter; ++x)
            spot.page->SetPixel(spot.x + x, spot.y + y,
                                paint(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1)));
    spot.page->Apply();
    auto sprite = render::Sprite::Create(spot.page, {static_cast<float>(spot.x), static_cast<float>(spot.y),
                                                     static_cast<float>(width), static_cast<float>(height)});
    if (!sprite) return nullptr;
    sprite->name = name;
    store.byName.emplace(name, sprite);
    return sprite;
}

}  // namespace scenes
