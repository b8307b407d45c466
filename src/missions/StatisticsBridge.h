#pragma once
#include "platform/engine/Component.h"

// Passes the missions' results and paying hits on to the player's car-template controller,
// which keeps the play statistics. One per driving scene; it listens while enabled.
class StatisticsBridge : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    void OnMissionEnded(bool won);
    void OnBreakablePaid();
};
