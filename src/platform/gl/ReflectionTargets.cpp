/*
 * Keeps the GPU objects behind render textures: Bind finds or builds the framebuffer for a texture
 * and leaves it as the draw target, and ColorOf later hands out the colour texture that was drawn
 * into. Entries are keyed by the render texture's address, with a weak pointer beside it to tell a
 * live texture from a new one at the same address. Prune and the destructor delete GL objects, so
 * both need the GL context to be current.
 */
#include "platform/gl/ReflectionTargets.h"

#include <epoxy/gl.h>

#include "platform/render/RenderTexture.h"

namespace gl {

ReflectionTargets::~ReflectionTargets() {
    for (auto& [key, target] : targets_) Free(target);
}

// Clearing the whole entry at the end zeroes the ids and drops the source, so freeing it again
// does nothing and Bind can refill it.
void ReflectionTargets::Free(Target& target) {
    if (target.framebuffer) glDeleteFramebuffers(1, &target.framebuffer);
    if (target.color) glDeleteTextures(1, &target.color);
    if (target.depth) glDeleteRenderbuffers(1, &target.depth);
    target = Target{};
}

void ReflectionTargets::Bind(const std::shared_ptr<render::RenderTexture>& texture) {
    Target& target = targets_[texture.get()];
    // A new entry has an empty source, whose lock gives null, so the first use takes this path as
    // well as a reused address or a changed size.
    if (target.source.lock() != texture || target.width != texture->width() || target.height != texture->height()) {
        Free(target);
        target.source = texture;
        target.width = texture->width();
        target.height = texture->height();
        glGenTextures(1, &target.color);
        glBindTexture(GL_TEXTURE_2D, target.color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, target.width, target.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenRenderbuffers(1, &target.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, target.width, target.height);
        glGenFramebuffers(1, &target.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.width, target.height);
}

unsigned ReflectionTargets::ColorOf(const render::RenderTexture* texture) const {
    const auto found = targets_.find(texture);
    // The expiry check keeps a texture newly made at a dead one's address from being given the old
    // picture.
    return found != targets_.end() && !found->second.source.expired() ? found->second.color : 0;
}

void ReflectionTargets::Prune() {
    for (auto it = targets_.begin(); it != targets_.end();) {
        auto source = it->second.source.lock();
        if (!source || !source->IsCreated()) {
            Free(it->second);
            it = targets_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace gl
