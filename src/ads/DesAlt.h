#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

// Takes a removed rectangle banner away in two steps: out of the manager's list half a second
// after removal, its object (and with it its view) a second after that.
class DesAlt : public engine::Component {
public:
    void OnEnable() override;

private:
    engine::Routine Remove();
};
