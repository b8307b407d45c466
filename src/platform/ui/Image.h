#pragma once
#include <memory>

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace ui {

// A sprite drawn in the element's rectangle, tinted by its colour. A Simple image stretches the
// sprite over the rectangle; a Sliced one keeps the sprite's borders at their size and stretches
// the middle (panels of any size from one small picture); a Tiled one repeats the middle at its
// size; a Filled image draws only the fraction fillAmount of itself (progress bars, gauges).
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    std::shared_ptr<render::Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    // Which edge or corner the fill starts from (0 is left, bottom or bottom-left).
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    // Sliced and Tiled: draw the middle, not only the frame.
    bool fillCenter = true;
    // Sliced and Tiled: more makes borders and tiles smaller on the screen.
    float pixelsPerUnitMultiplier = 1.0f;

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1; NaN (an empty gauge's 0 / 0) counts as 0.
    void SetFillAmount(float amount);

private:
    float fillAmount_ = 1.0f;
};

}  // namespace ui
