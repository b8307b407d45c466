/*
 * Settles one status at start and carries each change outward. A click tells the listeners first
 * and then goes through ChangeStatus, which updates the saved value, label, tint and picture
 * together. A click on a grouped button can only switch it on.
 */
#include "settings/ToggleButtonControl.h"

#include <cctype>

#include "core/PrefsStore.h"
#include "platform/engine/Debug.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "settings/ToggleButtonsGroup.h"

void ToggleButtonControl::Start() {
    if (!image) image = GetComponent<ui::Image>();
    if (!button) button = GetComponent<ui::Button>();
    if (isGrouped && !buttonsGroup) buttonsGroup = GetComponentInParent<ToggleButtonsGroup>();
    // Must come before the saved value is read, since it may fill in the key used by that read and
    // by the write in ChangeStatus.
    TakeEditorDefaults();
    if (button) button->onClick.AddListener(this, &ToggleButtonControl::OnClick);
    if (SaveStatus && PrefsStore::HasKey(prefsKey)) CurrentStatus = PrefsStore::ReadBool(prefsKey, CurrentStatus);
    // Writes the value back as well, so the key is filled from the first start even with
    // SaveStatus off.
    ChangeStatus(CurrentStatus);
}

// What setting the component up on a button with a picture fills in: both looks are that
// picture, and a toggle without a key gets one made from the picture's name.
void ToggleButtonControl::TakeEditorDefaults() {
    if (!image || !image->sprite) return;
    if (!ActiveSprite) ActiveSprite = image->sprite;
    if (!DeactiveSprite) DeactiveSprite = image->sprite;
    // A picture named "Music On" gives "btn_musicon"; two buttons with the same picture name share
    // a key.
    if (prefsKey.empty()) {
        std::string key = "btn_";
        for (char c : image->sprite->name)
            if (c != ' ') key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        prefsKey = key;
    }
}

void ToggleButtonControl::OnClick() {
    if (isGrouped) {
        // Set ahead of the events, so the group and the listeners already find this button on.
        CurrentStatus = true;
        FireEvents(true);
        ChangeStatus(true);
        return;
    }
    // Here CurrentStatus flips after the events: a listener that reads it still sees the old
    // value.
    FireEvents(!CurrentStatus);
    ChangeStatus(!CurrentStatus);
}

void ToggleButtonControl::ChangeStatus(bool isActive) {
    CurrentStatus = isActive;
    PrefsStore::SetBool(prefsKey, isActive);
    if (statusText) statusText->text = isActive ? "ON" : "OFF";
    if (!image) return;
    const engine::Color tint = isActive ? ActiveColor : DeactiveColor;
    if (!(image->color == tint)) image->color = tint;
    const std::shared_ptr<render::Sprite>& sprite = isActive ? ActiveSprite : DeactiveSprite;
    if (image->sprite != sprite) image->sprite = sprite;
}

void ToggleButtonControl::FireEvents(bool isActive) {
    if (!isActive) {
        OnDeactive.Invoke();
        return;
    }
    OnActive.Invoke();
    if (isGrouped && buttonsGroup) buttonsGroup->UpdateGroup(this);
}
