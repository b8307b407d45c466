#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace physics {
struct Collision;
}
namespace vehicle {
class CarController;
}
class MissionsManager;

// Pays for hits on breakable props: while enabled it listens to the vehicle package's damaging
// hits and hands each hit on an object that carries BreakableObjects, with its directness, to the
// missions manager.
class BreakableHitReporter : public engine::Component {
public:
    // When left unset, the scene's missions manager.
    engine::Ref<MissionsManager> missionsManager;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCarDamaged(vehicle::CarController* car, const physics::Collision& collision, float directness);
};
