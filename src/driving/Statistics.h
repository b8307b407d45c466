#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class Slider;
class Text;
}  // namespace ui

// The statistics screen: the play counters the older car template keeps, and the player's XP.
class Statistics : public engine::Component {
public:
    engine::Ref<ui::Text> TotalPassed;
    engine::Ref<ui::Text> TotalFailed;
    engine::Ref<ui::Text> PassedLevels;
    engine::Ref<ui::Text> TotalCollisions;
    engine::Ref<ui::Text> TotalScores;
    engine::Ref<ui::Text> levelXpTXT;
    engine::Ref<ui::Slider> levelXP;

    void Start() override;
};
