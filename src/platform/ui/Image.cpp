/*
 * Stores the fill fraction, catching NaN before the clamp sees it.
 */
#include "platform/ui/Image.h"

#include <cmath>

#include "platform/engine/Mathf.h"

namespace ui {

void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : engine::Mathf::Clamp01(amount); }

}  // namespace ui
