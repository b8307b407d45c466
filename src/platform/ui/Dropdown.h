#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace ui {

// A drop-down list: the player picks one of its options; the caption shows the chosen one.
class Dropdown : public Selectable {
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

private:
    void Set(int index, bool notify);
    int Clamped(int index) const;
    std::vector<OptionData> options_;
    int value_ = 0;
};

}  // namespace ui
