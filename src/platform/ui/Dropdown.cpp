/*
 * Keeps a chosen index into a list of options, mirrors that option in the caption, and builds the
 * open list from temporary objects under the root canvas. A left click toggles between Show and
 * Hide. Show puts a full-size blocker beneath the list, so a click beside the list closes it,
 * while a click on an item goes through Pick, which closes the list and then sets the value. The
 * index stays within the options, or is 0 when there are none.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"

namespace ui {

// The empty case is handled first because std::clamp is undefined when its upper bound (here -1)
// is below its lower one.
int Dropdown::Clamped(int index) const {
    return options_.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
}

// With 3 options, an index of 9 becomes 2; if 2 is already chosen, nothing happens and no listener
// runs. The value and caption are updated before the listeners, so these read the new state.
void Dropdown::Set(int index, bool notify) {
    if (options_.empty()) return;
    int next = Clamped(index);
    if (next == value_) return;
    value_ = next;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

// The old index is kept where it still fits: 4 becomes 2 when only 3 options remain. Listeners are
// not told, even if the index moved.
void Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    value_ = Clamped(value_);
    RefreshShownValue();
}

// Appending never shifts the chosen index; the refresh matters when the list was empty, as option
// 0 then becomes the shown one.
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

// Either caption part may be missing. The image is disabled when there is no sprite to show.
void Dropdown::RefreshShownValue() {
    const OptionData* shown = options_.empty() ? nullptr : &options_[static_cast<size_t>(value_)];
    if (Text* caption = captionText.get()) caption->text = shown ? shown->text : "";
    if (Image* image = captionImage.get()) {
        image->sprite = shown ? shown->image : nullptr;
        image->SetEnabled(image->sprite != nullptr);
    }
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    if (isExpanded())
        Hide();
    else
        Show();
}

void Dropdown::Show() {
    if (isExpanded() || !CanBePressed() || options_.empty()) return;
    Canvas* canvas = GetComponentInParent<Canvas>();
    const RectTransform* own = GetComponent<RectTransform>();
    if (!canvas || !own) return;
    Canvas* root = canvas->rootCanvas();
    // The blocker and list hang under the root canvas, not under this object, so their listeners
    // may outlive the dropdown and must check this reference first.
    engine::Ref<Dropdown> self = this;

    // Last children of the root canvas, so they draw and take presses above everything in it.
    Image* blocker = Widgets::MakeImage(root->transform(), "Blocker");
    blocker->color = {0.0f, 0.0f, 0.0f, 0.0f};
    blocker->GetComponent<RectTransform>()->Stretch();
    Button* close = blocker->gameObject()->AddComponent<Button>();
    close->navigation.mode = Navigation::Mode::None;  // a click beside the list, never a key's target
    close->onClick.AddListener([self] {
        if (self) self->Hide();
    });
    blocker_ = blocker->gameObject();

    // Below the control (above it when the screen ends first), in the root canvas's units from
    // its bottom left.
    const RectTransform* canvasRect = root->GetComponent<RectTransform>();
    const render::Rect onScreen = own->screenRect(), canvasOnScreen = canvasRect->screenRect();
    const engine::Vector2 scale = canvasRect->screenScale();
    // Screen pixels become canvas units: at a scale of 1.5, a control 300 pixels right of the
    // canvas's left edge sits at x = 200.
    const render::Rect at{(onScreen.x - canvasOnScreen.x) / scale.x, (onScreen.y - canvasOnScreen.y) / scale.y,
                          onScreen.width / scale.x, onScreen.height / scale.y};
    const float height = itemHeight * static_cast<float>(options_.size());
    // Opens upwards only when the list would not fit below and does fit above. With the control
    // from y = 100 to 130, a list 150 high and a canvas 720 high, 100 - 150 is negative and 130 +
    // 150 fits, so it goes above. When neither side fits, it goes below.
    const bool above = at.y - height < 0.0f && at.yMax() + height <= canvasRect->rect().height;
    Image* list = Widgets::MakeImage(root->transform(), "Dropdown List");
    list->color = {0.12f, 0.13f, 0.16f, 0.97f};
    RectTransform* listRect = list->GetComponent<RectTransform>();
    listRect->SetAnchors({0.0f, 0.0f});
    // The pivot is the list edge that touches the control: its bottom when opening upwards, its
    // top when opening downwards.
    listRect->pivot = {0.0f, above ? 0.0f : 1.0f};
    listRect->anchoredPosition = {at.x, above ? at.yMax() : at.y};
    listRect->sizeDelta = {at.width, height};
    list_ = list->gameObject();
    for (size_t i = 0; i < options_.size(); ++i) {
        Widgets::LabeledButton item =
            Widgets::MakeButton(list->transform(), "Item " + std::to_string(i), options_[i].text);
        Image* back = item.button->GetComponent<Image>();
        back->color = static_cast<int>(i) == value_ ? engine::Color{0.25f, 0.45f, 0.8f, 1.0f}
                                                    : engine::Color{0.2f, 0.21f, 0.25f, 1.0f};
        item.label->color = engine::Color::white();
        RectTransform* r = item.button->GetComponent<RectTransform>();
        // Rows hang from the list's top edge and stretch with its width. The size offsets leave 2
        // units free on each side and a 2-unit gap under each row.
        r->anchorMin = {0.0f, 1.0f};
        r->anchorMax = {1.0f, 1.0f};
        r->pivot = {0.5f, 1.0f};
        r->anchoredPosition = {0.0f, -itemHeight * static_cast<float>(i)};
        r->sizeDelta = {-4.0f, itemHeight - 2.0f};
        const int index = static_cast<int>(i);
        item.button->onClick.AddListener([self, index] {
            if (self) self->Pick(index);
        });
    }
}

// Does nothing when the list is closed. Clearing both references at once means that nothing here
// reaches objects still awaiting destruction.
void Dropdown::Hide() {
    // Gone from sight and from the pointer at once; the objects go at the end of the frame.
    for (engine::GameObject* shown : {list_.get(), blocker_.get()}) {
        if (!shown) continue;
        shown->SetActive(false);
        Destroy(shown);
    }
    list_ = nullptr;
    blocker_ = nullptr;
}

std::vector<Button*> Dropdown::shownItems() const {
    std::vector<Button*> items;
    if (engine::GameObject* list = list_.get())
        for (int i = 0; i < list->transform()->childCount(); ++i)
            if (Button* b = list->transform()->GetChild(i)->gameObject()->GetComponent<Button>()) items.push_back(b);
    return items;
}

// Runs inside the clicked item's own onClick, which works because Hide leaves the item alive until
// the frame ends. Hiding comes first so that whatever reacts to the new value finds the list
// closed.
void Dropdown::Pick(int index) {
    Hide();
    SetValue(index);
}

}  // namespace ui
