#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Ref.h"

namespace audio {
class AudioSource;
}
namespace physics {
class WheelCollider;
}

// One wheel's skids: when the wheel slides sideways past `onSlip` it starts a mark on the road,
// a skid sound and, on a road, a road effect; they follow the wheel until the slide drops to
// `offSlip` or less (in between nothing changes).
class SkidMarks : public engine::Component {
public:
    engine::Ref<physics::WheelCollider> CorrespondingCollider;
    engine::Prefab skidMarkTemplate;
    float onSlip = 0.07f;
    float offSlip = 0.01f;
    engine::Ref<audio::AudioSource> skidSound;
    bool debug = false;
    bool skiding = false;
    engine::Ref<engine::GameObject> skid;
    engine::Ref<engine::GameObject> road;
    engine::Prefab roadFX;

    void Update() override;

private:
    void Follow();
    void StartSkid(bool onRoad);
    void StopSkid();
};
