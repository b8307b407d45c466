#pragma once
#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/CharacterValidator.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace ui {

// A single-line text field. The game sets and reads `text`; a front end (or a test) passes on
// what the player typed with SetTextFromUser and ends the edit with Submit. Lengths count
// characters (code points), not bytes.
class InputField : public Selectable, public IPointerClickHandler {
public:
    // Raised with the new text whenever it changes, except through SetTextWithoutNotify.
    engine::Event<std::string> onValueChanged;
    // Raised with the text when the player ends editing (submits or leaves the field).
    engine::Event<std::string> onEndEdit;

    ContentType contentType = ContentType::Standard;
    // The label that shows the text (masked for passwords and pins).
    engine::Ref<Text> textComponent;
    // Shown while the text is empty.
    engine::Ref<Graphic> placeholder;

    const std::string& text() const { return text_; }
    // Cut to the character limit; not filtered by the content type (the game knows what it
    // writes).
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

    // 0 means no limit; negative counts as 0. Lowering it cuts the current text.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);

    // The text as the player's editing left it: characters the content type refuses are
    // dropped and the rest is cut to the character limit. Ignored unless the field can be
    // pressed.
    void SetTextFromUser(const std::string& typed);
    // Keys as the event system passes them on while the field is focused: characters are
    // added at the end (through SetTextFromUser's filter), "\b" erases the last character and
    // "\n" or "\r" submits.
    void ProcessTyped(const std::string& typed);
    // The player confirmed the text: editing ends and onEndEdit runs. Ignored unless the field
    // can be pressed.
    void Submit();

    bool isFocused() const { return focused_; }
    // Starts editing (and selects the field) when it can be pressed.
    void ActivateInputField();
    // Ends editing; onEndEdit runs if the field was being edited.
    void DeactivateInputField();
    // A click starts editing.
    void OnPointerClick(PointerEventData& eventData) override;

    // Shows the text in textComponent and the placeholder when it is empty; runs by itself
    // when the text changes and when the field wakes.
    void ForceLabelUpdate();
    void Awake() override { ForceLabelUpdate(); }

private:
    void Set(std::string text, bool notify);
    std::u32string Limited(std::u32string text) const;
    std::string text_;
    int characterLimit_ = 0;
    bool focused_ = false;
};

}  // namespace ui
