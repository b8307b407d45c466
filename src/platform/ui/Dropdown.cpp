#include "platform/ui/Dropdown.h"

#include <algorithm>

namespace ui {

int Dropdown::Clamped(int index) const {
    return options_.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::Set(int index, bool notify) {
    if (options_.empty()) return;
    int next = Clamped(index);
    if (next == value_) return;
    value_ = next;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    value_ = Clamped(value_);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options_.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::shared_ptr<render::Sprite>>& images) {
    for (const auto& image : images) options_.push_back({"", image});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    const OptionData* shown = options_.empty() ? nullptr : &options_[static_cast<size_t>(value_)];
    if (Text* caption = captionText.get()) caption->text = shown ? shown->text : "";
    if (Image* image = captionImage.get()) {
        image->sprite = shown ? shown->image : nullptr;
        image->SetEnabled(image->sprite != nullptr);
    }
}

}  // namespace ui
