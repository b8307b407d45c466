#include "driving/FPS.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"

void FPS::Start() {
    if (label) return;
    ui::Canvas* canvas = ui::Widgets::MakeCanvas("FPS Canvas", transform());
    canvas->sortingOrder = 90;
    label = ui::Widgets::MakeText(canvas->transform(), "FPS");
    // A read-out over everything must never take a press meant for what lies under it.
    label->raycastTarget = false;
    ownsLabel_ = true;
}

// A label the scene placed comes and goes with the read-out.
void FPS::OnEnable() {
    if (label && !ownsLabel_) label->gameObject()->SetActive(true);
}

void FPS::OnDisable() {
    if (label && !ownsLabel_) label->gameObject()->SetActive(false);
}

// An exponential average that moves a tenth of the way to the newest time: a 0.020 s frame after a
// steady 0.010 s gives 0.011 s. Unscaled time keeps the read-out independent of the time scale.
void FPS::Update() { deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f; }

// Sized with the screen every frame, as the read-out's interface pass would lay it out.
void FPS::LateUpdate() {
    if (!label) return;
    char text[64];
    const std::string_view shown = Write(deltaTime, text);
    if (label->text != shown) label->text.assign(shown);
    if (!ownsLabel_) return;  // the scene placed it
    const int size = engine::Screen::height() * 2 / 30;
    label->color = color;
    label->fontSize = size;
    if (auto* rect = label->GetComponent<ui::RectTransform>()) {
        rect->anchorMin = {0.0f, 1.0f};
        rect->anchorMax = {0.0f, 1.0f};
        rect->pivot = {0.0f, 1.0f};
        rect->anchoredPosition = {0.0f, 0.0f};
        rect->sizeDelta = {static_cast<float>(engine::Screen::width()), static_cast<float>(size)};
    }
}

std::string FPS::Format(float frameSeconds) {
    char text[64];
    return std::string(Write(frameSeconds, text));
}

std::string_view FPS::Write(float frameSeconds, char (&text)[64]) {
    const float fps = frameSeconds > 0.0f ? 1.0f / frameSeconds : 0.0f;
    const int n = std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", frameSeconds * 1000.0f, fps);
    // snprintf returns the length it wanted to write, which can exceed the buffer, or a negative
    // value on failure, so the view is cut to 63 characters or left empty.
    return {text, n > 0 ? std::min<std::size_t>(static_cast<std::size_t>(n), sizeof text - 1) : 0};
}
