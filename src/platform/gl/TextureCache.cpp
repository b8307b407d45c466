/*
 * Keeps one GL texture for each Texture2D address and returns its id. Get creates the entry on
 * first use, replaces one whose texture has died, and uploads pixels only when the update count
 * differs; Prune and the destructor delete the GL names.
 */
#include "platform/gl/TextureCache.h"

#include <epoxy/gl.h>

#include "platform/render/Texture2D.h"

namespace gl {

TextureCache::~TextureCache() {
    for (auto& [key, e] : entries_) glDeleteTextures(1, &e.id);
}

unsigned TextureCache::Get(const std::shared_ptr<render::Texture2D>& texture) {
    Entry& e = entries_[texture.get()];
    if (e.source.expired() && e.id) {  // the address was reused by a new texture
        glDeleteTextures(1, &e.id);
        e = Entry{};
    }
    if (!e.id) {
        glGenTextures(1, &e.id);
        glBindTexture(GL_TEXTURE_2D, e.id);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        const GLint wrap = texture->wrapMode == render::Texture::WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps_ ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    }
    // Held weakly, so the cache does not keep the texture alive and its expiry can be noticed.
    e.source = texture;
    // A fresh entry's version of ~0 differs from any ordinary count, so the first Get uploads.
    if (e.version != texture->updateCount()) {
        glBindTexture(GL_TEXTURE_2D, e.id);
        // Row 0 is the bottom row in both.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture->GetPixels32().data());
        if (mipmaps_) glGenerateMipmap(GL_TEXTURE_2D);
        e.version = texture->updateCount();
    }
    return e.id;
}

void TextureCache::Prune() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.source.expired()) {
            glDeleteTextures(1, &it->second.id);
            // erase returns the next entry, so only the other branch steps forward.
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace gl
