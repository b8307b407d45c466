#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/RenderTarget.h"
#include "platform/render/Texture.h"

namespace render {

enum class RenderTextureFormat { ARGB32, ARGBHalf, Depth };

// A texture a camera draws into. Headless there is no picture, but its size, format and life
// are real: a front end allocates the storage when it is created and frees it on Release, and
// tests see how many exist.
class RenderTexture : public Texture, public engine::RenderTarget {
public:
    // Sides outside 1..4096 are clamped; depth is the depth buffer's bits (0, 16 or 24).
    RenderTexture(int width, int height, int depth, RenderTextureFormat format = RenderTextureFormat::ARGB32);
    ~RenderTexture() override;
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int width() const override { return width_; }
    int height() const override { return height_; }
    int depth() const { return depth_; }
    RenderTextureFormat format() const { return format_; }
    int antiAliasing = 1;  // samples: 1, 2, 4 or 8
    bool isPowerOfTwo = false;
    // Made at run time, never written with a scene.
    bool dontSave = false;

    // Storage exists from Create until Release (or destruction).
    bool Create();
    void Release();
    bool IsCreated() const { return created_; }
    // Bumped whenever a camera draws into it while someone reads it (RenderObserver).
    uint64_t drawCount() const { return draws_; }
    void MarkDrawn() { ++draws_; }

    // Render textures whose storage exists, in the whole program.
    static int liveCount();

private:
    friend class RenderObserver;
    int width_, height_, depth_;
    RenderTextureFormat format_;
    bool created_ = false;
    uint64_t draws_ = 0;
    int observers_ = 0;  // RenderObservers of this texture alone
};

}  // namespace render
