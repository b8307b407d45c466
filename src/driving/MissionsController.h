#pragma once
#include "platform/engine/Component.h"

// The driving scene's missions as its game manager sees them: something it starts when the
// garage chose the missions. The missions build on driving (their AI cars, health bars and
// breakable props are its), so they implement this rather than driving naming them.
class MissionsController : public engine::Component {
public:
    virtual void StartMissionsManager() = 0;
};
