#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace ui {

// A drop-down list: the player picks one of its options; the caption shows the chosen one. A
// click opens the list of options over the interface of its canvas, with a blocker behind it;
// a click on an option picks it, one anywhere else closes the list.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<render::Sprite> image;
    };

    // Raised with the new index whenever the choice changes, except through
    // SetValueWithoutNotify. Editing the options never raises it.
    engine::Event<int> onValueChanged;
    // Where the chosen option is shown (either may be unset).
    engine::Ref<Text> captionText;
    engine::Ref<Image> captionImage;

    int value() const { return value_; }
    // Clamped to the options; ignored while there are none.
    void SetValue(int index) { Set(index, true); }
    void SetValueWithoutNotify(int index) { Set(index, false); }

    const std::vector<OptionData>& options() const { return options_; }
    // Replacing or clearing the options brings the choice within them (0 when there are none).
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    void AddOptions(const std::vector<std::shared_ptr<render::Sprite>>& images);
    void ClearOptions();

    // Puts the chosen option's text and picture into the caption; the caption image shows
    // only when the option has a picture.
    void RefreshShownValue();

    // Height of one option in the open list, in pixels.
    float itemHeight = 40.0f;
    bool isExpanded() const { return static_cast<bool>(list_); }
    // Opens the list when the control can be pressed and has options.
    void Show();
    void Hide();
    // The open list's option buttons, in option order (empty while closed).
    std::vector<Button*> shownItems() const;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnDisable() override {
        Selectable::OnDisable();
        Hide();
    }
    void OnDestroy() override { Hide(); }

private:
    void Pick(int index);
    void Set(int index, bool notify);
    int Clamped(int index) const;
    std::vector<OptionData> options_;
    int value_ = 0;
    engine::Ref<engine::GameObject> list_;
    engine::Ref<engine::GameObject> blocker_;
};

}  // namespace ui
