/*
 * Takes the smaller of the two ratios: 1920x1200 against 1280x720 gives min(1.5, 1.67) = 1.5.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>

namespace ui {

float CanvasScaler::ScaleFor(engine::Vector2 screen) const {
    // Written as a negation so that NaN sizes end here too.
    if (!(screen.x > 0.0f && screen.y > 0.0f && referenceResolution.x > 0.0f && referenceResolution.y > 0.0f))
        return 1.0f;
    return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
}

}  // namespace ui
