/*
 * Flips current between 0 and 1 on each change and shows only the arrow at that index.
 */
#include "ui/UIDropdownArrow.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

void UIDropdownArrow::OnChange() {
    engine::Debug::Log("Changin");
    current = current == 0 ? 1 : 0;
    for (size_t i = 0; i < Arrows.size(); ++i)
        if (Arrows[i]) Arrows[i]->SetActive(static_cast<int>(i) == current);
}
