#pragma once
#include <map>
#include <memory>

namespace render {
class RenderTexture;
}

namespace gl {

// The GPU side of the render textures cameras draw into: a framebuffer with a colour texture and
// a depth buffer per render texture, made on first use, remade when its size changes, and let go
// once the render texture is gone or released.
class ReflectionTargets {
public:
    ReflectionTargets() = default;
    ~ReflectionTargets();
    ReflectionTargets(const ReflectionTargets&) = delete;
    ReflectionTargets& operator=(const ReflectionTargets&) = delete;

    // Binds the framebuffer of `texture` (and sets the viewport to its size).
    void Bind(const std::shared_ptr<render::RenderTexture>& texture);
    // The colour texture drawn for `texture` this run, or 0 when nothing was drawn into it.
    unsigned ColorOf(const render::RenderTexture* texture) const;
    void Prune();

private:
    struct Target {
        std::weak_ptr<render::RenderTexture> source;
        unsigned framebuffer = 0, color = 0, depth = 0;
        int width = 0, height = 0;
    };
    static void Free(Target& target);
    std::map<const render::RenderTexture*, Target> targets_;
};

}  // namespace gl
