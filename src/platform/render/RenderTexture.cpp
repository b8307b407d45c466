/*
 * Clamps a render texture's size and depth, and tracks whether its storage counts as existing, in
 * a flag per object and one atomic total.
 */
#include "platform/render/RenderTexture.h"

#include <algorithm>
#include <atomic>

namespace render {

namespace {
std::atomic<int> live{0};
constexpr int kMaxSide = 4096;
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : width_(std::clamp(width, 1, kMaxSide)),
      height_(std::clamp(height, 1, kMaxSide)),
      depth_(depth >= 24   ? 24
             : depth >= 16 ? 16
                           : 0),
      format_(format) {}

RenderTexture::~RenderTexture() { Release(); }

// The flag makes repeated calls count once: Create, Create, Release leaves the total unchanged.
bool RenderTexture::Create() {
    if (!created_) {
        created_ = true;
        ++live;
    }
    return true;
}

void RenderTexture::Release() {
    if (!created_) return;
    created_ = false;
    --live;
}

int RenderTexture::liveCount() { return live.load(); }

}  // namespace render
