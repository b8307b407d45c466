/*
 * Shows the frame whose index matches the toggle group's choice and hides the others, listening
 * only while enabled.
 */
#include "settings/AvatarBorder.h"

#include "platform/engine/GameObject.h"
#include "settings/ToggleButtonsGroup.h"

void AvatarBorder::OnEnable() {
    if (toggleButtonsGroup) toggleButtonsGroup->OnChange.Subscribe(this, &AvatarBorder::OnChange);
}

void AvatarBorder::OnDisable() {
    if (toggleButtonsGroup) toggleButtonsGroup->OnChange.Unsubscribe(this, &AvatarBorder::OnChange);
}

void AvatarBorder::OnChange(int index) {
    // An index outside the list, such as -1, hides every frame.
    for (size_t i = 0; i < objects.size(); ++i)
        if (objects[i]) objects[i]->SetActive(static_cast<int>(i) == index);
}

void AvatarBorder::ChangeCurrent() { OnChange(current); }
