#include "autoplay/ScreenKeeper.h"

#include "autoplay/Hand.h"
#include "autoplay/Presses.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Selectable.h"

namespace autoplay {

const ScreenKeeper::Rule* ScreenKeeper::Applying() const {
    for (const Rule& rule : rules)
        if (rule.applies()) return &rule;
    return nullptr;
}

void ScreenKeeper::Update() {
    if (!hand) return;
    const Rule* rule = Applying();
    if (!rule) {
        hand->LetGo(this);
        handling_ = nullptr;
        return;
    }
    // A press of the player's own that is on its way lands first.
    if (!hand->Take(this) || hand->Busy()) return;
    const float now = engine::Time::realtimeSinceStartup();
    // A screen just come up is read before it is pressed.
    if (rule != handling_) {
        handling_ = rule;
        lastPress_ = now;
        return;
    }
    if (now - lastPress_ >= pause) rule->handle(*this);
}

void ScreenKeeper::OnDisable() {
    if (hand) hand->LetGo(this);
    handling_ = nullptr;
}

bool ScreenKeeper::PressIfReachable(const engine::Ref<ui::Selectable>& control) {
    if (!Presses::Reachable(control) || !hand || !hand->Press(*control->gameObject(), this)) return false;
    lastPress_ = engine::Time::realtimeSinceStartup();
    return true;
}

}  // namespace autoplay
