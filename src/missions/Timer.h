#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class Text;
}

// A label showing the game time since it started, as minutes : seconds : hundredths.
class Timer : public engine::Component {
public:
    engine::Ref<ui::Text> timerLabel;
    float timecount = 0.0f;
    float time = 0.0f;  // not used
    float starttime = 0.0f;
    int fraction = 0;
    int minutes = 0;
    int seconds = 0;

    // "01 : 15 : 45" for 75.456 s.
    static std::string Format(int minutes, int seconds, int fraction);

    void Start() override;
    void Update() override;

private:
    int shown_ = -1;  // the hundredths last written to the label, so an unchanged text is not made again
};
