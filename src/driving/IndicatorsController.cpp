/*
 * Start launches one endless coroutine that switches the lights' object on and off; delay is read
 * again before each wait, so a change applies from the next one.
 */
#include "driving/IndicatorsController.h"

void IndicatorsController::Start() { StartRoutine(Blink()); }

engine::Routine IndicatorsController::Blink() {
    for (;;) {
        co_await engine::WaitForSeconds(delay);
        ShowIndicators(true);
        co_await engine::WaitForSeconds(delay);
        ShowIndicators(false);
    }
}

void IndicatorsController::ShowIndicators(bool shown) {
    if (engine::GameObject* lights = indicatorParent.get()) lights->SetActive(shown);
}
