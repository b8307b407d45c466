/*
 * Start marks the current game time; each Update splits the time elapsed since then into fields
 * and rewrites the label only when they change.
 */
#include "missions/Timer.h"

#include <cmath>

#include "platform/engine/Time.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Text.h"

void Timer::Start() {
    starttime = engine::Time::time();
    // Differs from a count of 0, so the first Update writes the label even at zero elapsed time.
    shown_ = -1;
}

void Timer::Update() {
    timecount = engine::Time::time() - starttime;
    minutes = static_cast<int>(std::floor(timecount / 60.0f));
    seconds = static_cast<int>(std::floor(std::fmod(timecount, 60.0f)));
    fraction = static_cast<int>(std::floor(std::fmod(timecount * 100.0f, 100.0f)));
    // At 75.456 s: (1 * 60 + 15) * 100 + 45 = 7545.
    const int hundredths = (minutes * 60 + seconds) * 100 + fraction;
    if (!timerLabel || hundredths == shown_) return;
    shown_ = hundredths;
    timerLabel->text = Format(minutes, seconds, fraction);
}

std::string Timer::Format(int minutes, int seconds, int fraction) {
    return text::NumberFormat::Compose(
        "{0:00} : {1:00} : {2:00}",
        {static_cast<long long>(minutes), static_cast<long long>(seconds), static_cast<long long>(fraction)});
}
