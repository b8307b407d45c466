#pragma once
#include <array>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {

class Canvas;
class Image;
class RectTransform;

// The frame drawn round the control the keyboard has selected, so the player sees where Enter
// goes. It is an ordinary part of the interface (four thin images, never hit by the pointer),
// kept the last child of the selected control's root canvas so it draws over that canvas.
class SelectionOutline : public engine::Component {
public:
    static constexpr float kThickness = 3.0f;
    static constexpr float kGap = 2.0f;  // between the control's edge and the frame
    static constexpr engine::Color kColor{1.0f, 0.78f, 0.1f, 1.0f};

    // Made on `canvas` (a root canvas), hidden until it follows something.
    static SelectionOutline* Create(Canvas& canvas);

    // Shows the frame round `target` from now on; nullptr hides it.
    void Follow(RectTransform* target);
    const RectTransform* target() const { return target_.get(); }

    void LateUpdate() override;

private:
    void Place();
    engine::Ref<RectTransform> target_;
    std::array<engine::Ref<Image>, 4> edges_;
};

}  // namespace ui
