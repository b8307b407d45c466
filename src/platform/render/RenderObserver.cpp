/*
 * Keeps numbers of observers, one global and one on each texture, so that Reads compares counts
 * and searches no list.
 */
#include "platform/render/RenderObserver.h"

#include "platform/render/RenderTexture.h"

namespace render {

namespace {
int everything = 0;
}  // namespace

RenderObserver::RenderObserver() { ++everything; }

RenderObserver::RenderObserver(std::shared_ptr<RenderTexture> texture) : texture_(std::move(texture)) {
    if (texture_) ++texture_->observers_;
}

RenderObserver::~RenderObserver() {
    if (texture_)
        --texture_->observers_;
    else
        --everything;
}

bool RenderObserver::Everything() { return everything > 0; }

// With a null texture, only observers of everything count.
bool RenderObserver::Reads(const RenderTexture* texture) {
    return everything > 0 || (texture && texture->observers_ > 0);
}

}  // namespace render
