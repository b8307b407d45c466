/*
 * Keeps a field's text, character limit, focus and label in step. Changes to the text all end in
 * Set, which cuts, stores, refreshes the label and then notifies; player input passes the content
 * type's filter first. Editing starts in ActivateInputField and ends in Submit or
 * DeactivateInputField.
 */
#include "platform/ui/InputField.h"

#include <algorithm>

#include "platform/ui/Utf8Text.h"

namespace ui {

std::u32string InputField::Limited(std::u32string text) const {
    if (characterLimit_ > 0 && text.size() > static_cast<size_t>(characterLimit_)) text.resize(characterLimit_);
    return text;
}

void InputField::Set(std::string text, bool notify) {
    std::string next = Utf8Text::Encode(Limited(Utf8Text::Decode(text)));
    // An unchanged text stops here, so setting the same value again raises no event.
    if (next == text_) return;
    text_ = std::move(next);
    ForceLabelUpdate();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(0, limit);
    Set(text_, true);
}

void InputField::SetTextFromUser(const std::string& typed) {
    if (!CanBePressed()) return;
    std::u32string accepted;
    // Each character is judged against those accepted so far, because the typed string replaces
    // the old text.
    for (char32_t c : Utf8Text::Decode(typed))
        if (CharacterValidator::Accepts(contentType, accepted, c)) accepted.push_back(c);
    SetText(Utf8Text::Encode(Limited(std::move(accepted))));
}

void InputField::ProcessTyped(const std::string& typed) {
    std::u32string text = Utf8Text::Decode(text_);
    for (char32_t c : Utf8Text::Decode(typed)) {
        // Checked for each character, since a listener run by SetText may end the edit partway.
        if (!focused_ || !CanBePressed()) return;
        if (c == U'\n' || c == U'\r') {
            Submit();
            return;
        }
        if (c == U'\b') {
            if (!text.empty()) text.pop_back();
            SetText(Utf8Text::Encode(text));
            continue;
        }
        std::u32string accepted = text;
        if (CharacterValidator::Accepts(contentType, accepted, c)) accepted.push_back(c);
        SetText(Utf8Text::Encode(Limited(std::move(accepted))));
        // Read back because the limit may have dropped the character or a listener may have set
        // another text.
        text = Utf8Text::Decode(text_);
    }
}

void InputField::Submit() {
    if (!CanBePressed()) return;
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::ActivateInputField() {
    if (!CanBePressed()) return;
    focused_ = true;
    Select();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that calls this again does not raise onEndEdit
    // twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) ActivateInputField();
}

void InputField::ForceLabelUpdate() {
    if (Text* label = textComponent.get()) {
        label->text =
            CharacterValidator::IsMasked(contentType) ? std::string(Utf8Text::Decode(text_).size(), '*') : text_;
    }
    if (Graphic* hint = placeholder.get()) hint->SetEnabled(text_.empty());
}

}  // namespace ui
