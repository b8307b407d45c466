#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace ui {
class Text;
}

// The countdown on the full-screen house ad: keeps the close button disabled for a few seconds
// ("4", "3", "2", "1", then "X"). It runs while its own object is active, so the label that
// ShowFullScreen shows belongs on the countdown's object.
class NewAdTimer : public engine::Component {
public:
    // Seconds every showing after the first counts down from.
    static constexpr float kLaterShowings = 3.0f;

    float timeRemaining = 4.0f;
    bool timerIsRunning = false;
    engine::Ref<ui::Text> timeText;
    engine::Ref<engine::GameObject> adCloseBtn;

    static inline engine::Ref<NewAdTimer> Instance;

    void Awake() override;
    void Start() override;
    void Update() override;

    void DisplayTime(float seconds);
    // The button on adCloseBtn, if there is one.
    void SetCloseClickable(bool clickable);
};
