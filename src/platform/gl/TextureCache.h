#pragma once
#include <map>
#include <memory>

namespace render {
class Texture2D;
}

namespace gl {

// GPU copies of the textures the interface and the meshes show, uploaded again when their pixels change
// (Texture2D::updateCount) and dropped once the texture is gone.
class TextureCache {
public:
    // With mipmaps for textures seen from afar and at a slant (on meshes); the interface draws
    // its pictures near their own size and needs none.
    explicit TextureCache(bool mipmaps = false) : mipmaps_(mipmaps) {}
    ~TextureCache();
    unsigned Get(const std::shared_ptr<render::Texture2D>& texture);
    // Forgets textures nobody holds any more.
    void Prune();

private:
    struct Entry {
        std::weak_ptr<render::Texture2D> source;
        unsigned id = 0;
        unsigned long long version = ~0ull;
    };
    std::map<const render::Texture2D*, Entry> entries_;
    bool mipmaps_ = false;
};

}  // namespace gl
