/*
 * Counts a closing delay down frame by frame and unlocks the close button when it runs out. Start
 * hides the object this component sits on, so Update begins to spend timeRemaining once that
 * object is activated again.
 */
#include "houseads/NewAdTimer.h"

#include <cmath>
#include <string>

#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

void NewAdTimer::Awake() {
    if (Instance && Instance.get() != this) {
        Destroy(gameObject());
        return;
    }
    Instance = this;
}

void NewAdTimer::Start() {
    gameObject()->SetActive(false);
    timerIsRunning = true;
    SetCloseClickable(false);
}

void NewAdTimer::Update() {
    if (!timerIsRunning) return;
    if (timeRemaining > 0.0f) {
        timeRemaining -= engine::Time::deltaTime();
        DisplayTime(timeRemaining);
        return;
    }
    timerIsRunning = false;
    if (timeText) timeText->text.assign(1, 'X');  // assigning "X" trips a false GCC 12 warning
    SetCloseClickable(true);
    timeRemaining = kLaterShowings;
}

void NewAdTimer::DisplayTime(float seconds) {
    // The added second rounds the label up: 3.98 seconds left reads 4, and 0.2 reads 1.
    if (timeText) timeText->text = std::to_string(static_cast<int>(std::floor(std::fmod(seconds + 1.0f, 60.0f))));
}

void NewAdTimer::SetCloseClickable(bool clickable) {
    if (!adCloseBtn) return;
    if (auto* button = adCloseBtn->GetComponent<ui::Button>()) button->SetInteractable(clickable);
}
