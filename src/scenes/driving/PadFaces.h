#pragma once
#include "platform/vehicle/PlayerDriveInput.h"

namespace scenes {

// What the driving pads show, so a new player can tell them apart: triangles on the steering
// pads, a wheel on the steering wheel, BRAKE, GAS and NOS on theirs and a parking mark on the
// hand brake. The faces are children of their pads that take no presses, so a press on a face
// is a press on its pad.
class PadFaces {
public:
    static void Paint(const vehicle::PlayerDriveInput::Pads& pads);
};

}  // namespace scenes
